#pragma once
// Jitters the camera around its resting place for explosions and hits. A request during a shake makes
// it stronger (up to a cap) but not longer, so a chain of bombs does not shake the screen for ever.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Component.h"

#include <cstdint>

class CameraShake final : public engine::core::Component {
public:
    enum class ShakePower : int32_t { Low = 0, Medium = 1, High = 2 };
    enum class ShakeDuration : int32_t { Short = 0, Long = 1 };

    static constexpr float MaxShakeAmount = 0.7f;

    void Shake(ShakePower power = ShakePower::Low, ShakeDuration duration = ShakeDuration::Short);

    bool IsShaking() const { return _shakeCoroutine.IsRunning(); }
    float ShakeAmount() const { return _shakeAmount; }
    float ShakeTimeLeft() const { return _shake; }

private:
    engine::async::Routine ShakeSequence();

    float _shake = 0.0f;
    float _shakeAmount = 0.0f;
    engine::async::RoutineHandle _shakeCoroutine;
};
