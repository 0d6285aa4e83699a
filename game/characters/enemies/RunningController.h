#pragma once
// Ramps an enemy's speed up to its run and back down through a speed modifier on its movement: a full
// ramp takes 1 / acceleration seconds of game time.

#include "engine/core/Component.h"
#include "game/characters/enemies/RunningConfig.h"
#include "game/characters/movement/Modifier.h"

#include <memory>

class Movement;

class RunningController final : public engine::core::Component {
public:
    void Init(const RunningConfig& config);
    void StartRunning();
    void StopRunning();

    bool Running() const { return running; }
    // The factor on the movement's speed: 1 walking, runSpeedMultiplier at a full run.
    float SpeedFactor() const { return _modifier != nullptr ? _modifier->Value() : 1.0f; }

protected:
    void Update() override;

private:
    float runSpeedMultiplier = 1.0f;
    float acceleration = 0.0f; // per second
    Movement* movement = nullptr;
    std::shared_ptr<Modifier<float>> _modifier;
    bool running = false;
};
