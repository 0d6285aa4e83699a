/*
 * Init caches the grid's slope and CalculateDirection reads it on each call. Without a level or a
 * grid the slope is zero and columns run straight up.
 */
#include "game/characters/pig/PigMovement.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"

#include <cmath>

using engine::math::Vector2;

void PigMovement::Init(const MovementConfig& config, Level* level) {
    Movement::Init(config, level);
    if (_joystickManager.Get() == nullptr) {
        _joystickManager = JoystickManager::Current();
    }
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    angleOfSlopeTangent = grid != nullptr ? grid->AngleOfSlopeTangent() : 0.0f;
    _positionController = GetComponent<PositionInGridController>();
    if (_positionController == nullptr) {
        engine::core::Log::Warning("PigMovement should have a PositionInGridController.");
    }
}

Vector2 PigMovement::CalculateDirection() {
    float h = 0.0f;
    float v = 0.0f;
    const JoystickManager* joystick = _joystickManager.Get();
    const Vector2 stick = joystick != nullptr ? joystick->Direction() : Vector2{};
    // Any deflection of the stick shuts the keys out for this call, on both axes.
    if (stick.SqrMagnitude() > 0.0f) {
        h = stick.x;
        v = stick.y;
    } else {
        h = engine::input::Input::GetAxisRaw("Horizontal");
        v = engine::input::Input::GetAxisRaw("Vertical");
    }
    if (std::abs(h) > std::abs(v)) {
        return {h, 0.0f};
    }
    // The sideways input is dropped and x follows from v alone: with a slope of 0.5, an input of
    // (0.3, -1) gives (-0.5, -1).
    return {v * angleOfSlopeTangent, v};
}
