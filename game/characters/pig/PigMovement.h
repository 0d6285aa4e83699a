#pragma once
// Turns the stick or the keys into a walk along one of the skewed grid's two axes: along a row when
// the input leans more sideways than up or down, otherwise along the slanted column. A tie goes to
// the column. Any deflection walks at full speed.

#include "engine/core/WeakRef.h"
#include "game/characters/movement/Movement.h"
#include "game/characters/pig/JoystickManager.h"

class PositionInGridController;

class PigMovement final : public Movement {
public:
    void Init(const MovementConfig& config, Level* level) override;
    engine::math::Vector2 CalculateDirection() override;

    // The HUD's stick; without one set, Init takes the one switched on now.
    void SetJoystickManager(JoystickManager* joystickManager) { _joystickManager = joystickManager; }
    JoystickManager* GetJoystickManager() const { return _joystickManager.Get(); }
    float AngleOfSlopeTangent() const { return angleOfSlopeTangent; }

private:
    engine::core::WeakRef<JoystickManager> _joystickManager;
    PositionInGridController* _positionController = nullptr;
    // Sideways shift of a column per unit of height.
    float angleOfSlopeTangent = 0.0f;
};
