/*
 * Runs one shake at a time as a routine that offsets the camera at random each frame and then puts
 * it back. Shake sets the strength and time before starting it, because the loop tests _shake at
 * once. Requests during a shake change only _shakeAmount, which the routine reads anew each frame.
 */
#include "game/level/camera/CameraShake.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/comfort/ComfortPreferences.h"

#include <algorithm>

namespace {

float Amount(CameraShake::ShakePower power) {
    switch (power) {
    case CameraShake::ShakePower::Low:
        return 0.25f;
    case CameraShake::ShakePower::Medium:
        return 0.5f;
    case CameraShake::ShakePower::High:
        return 0.75f;
    }
    return 0.0f;
}

} // namespace

void CameraShake::Shake(ShakePower power, ShakeDuration duration) {
    // Refuses new shakes only; one already running plays out.
    if (ComfortPreferences::ReducedMotion()) {
        return;
    }
    const float amount = Amount(power);
    if (_shakeCoroutine.IsRunning()) {
        // Low plus Medium would make 0.75, which the cap cuts to 0.7.
        _shakeAmount = std::min(_shakeAmount + amount, MaxShakeAmount);
        return;
    }
    _shakeAmount = amount;
    if (duration == ShakeDuration::Long) {
        _shake = 1.0f;
    } else if (duration == ShakeDuration::Short) {
        _shake = 0.333f;
    }
    _shakeCoroutine = StartRoutine(ShakeSequence());
}

engine::async::Routine CameraShake::ShakeSequence() {
    // Offsets are added to this fixed point, not to the last position, so the jitter can't drift.
    const engine::math::Vector3 rest = GetTransform().LocalPosition();
    while (_shake > 0.0f) {
        const engine::math::Vector2 offset =
            engine::platform::Random::Shared().InsideUnitCircle() * _shakeAmount;
        GetTransform().SetLocalPosition({rest.x + offset.x, rest.y + offset.y, rest.z});
        _shake -= engine::core::Time::DeltaTime();
        co_await engine::async::NextFrame();
    }
    GetTransform().SetLocalPosition(rest);
    _shakeCoroutine = {};
}
