/*
 * Moves one speed factor between 1 and the configured run speed. Init hands that factor to the
 * movement beside it, the start and stop calls set a flag that names the target, and Update walks
 * the factor towards it, so a ramp can be turned round halfway.
 */
#include "game/characters/enemies/RunningController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/characters/movement/Movement.h"

#include <algorithm>

void RunningController::Init(const RunningConfig& config) {
    runSpeedMultiplier = config.runSpeedMultiplier;
    acceleration = config.acceleration;
    if (acceleration < 0.0f) {
        // A negative ramp would drive the speed past 1 and below 0; switch at once instead.
        engine::core::Log::Warning("Running acceleration of \"" + GetGameObject().Name() +
                                   "\" is negative; the run switches at once.");
        acceleration = 0.0f;
    }
    running = false;
    _modifier = std::make_shared<Modifier<float>>(1.0f);
    movement = GetComponent<Movement>();
    if (movement != nullptr) {
        movement->Speed() += _modifier;
    }
}

void RunningController::StartRunning() {
    running = true;
    // With no ramp the step in Update is 0, so the jump has to happen here.
    if (acceleration == 0.0f && _modifier != nullptr) {
        _modifier->SetValue(runSpeedMultiplier);
    }
}

void RunningController::StopRunning() {
    running = false;
    if (acceleration == 0.0f && _modifier != nullptr) {
        _modifier->SetValue(1.0f);
    }
}

void RunningController::Update() {
    if (_modifier == nullptr) {
        return;
    }
    const float v = _modifier->Value();
    // The step is a share of the boost: with a multiplier of 1.5 and an acceleration of 2, a 0.1 s
    // frame adds 0.5 * 2 * 0.1 = 0.1, which reaches the full run in 0.5 s.
    const float step = (runSpeedMultiplier - 1.0f) * acceleration * engine::core::Time::DeltaTime();
    if (running && v < runSpeedMultiplier) {
        _modifier->SetValue(std::min(v + step, runSpeedMultiplier));
    } else if (!running && v > 1.0f) {
        _modifier->SetValue(std::max(v - step, 1.0f));
    }
}
