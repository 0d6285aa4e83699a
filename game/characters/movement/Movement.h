#pragma once
// The movement every character shares: a direction, a moving flag and a modifiable speed, turned into
// the body's velocity in every physics step. Subclasses say where to go through CalculateDirection.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "game/characters/movement/ModifiedParameter.h"
#include "game/characters/movement/MovementConfig.h"

#include <memory>

namespace engine::physics {
class Rigidbody2D;
}

class Level;

class Movement : public engine::core::Component {
public:
    Movement();

    engine::core::Event<engine::math::Vector2> DirectionChanged;
    engine::core::Event<bool> MovingChanged;

    bool Moving() const { return _moving; }
    // Normalised, or zero while standing.
    engine::math::Vector2 Direction() const { return _direction; }
    // Replaced by every Init, which drops the modifiers of the old one.
    ModifiedParameter<float>& Speed() { return *_speed; }
    const ModifiedParameter<float>& Speed() const { return *_speed; }
    Level* GetLevel() const { return _level.Get(); }

    // Unnormalised; the physics step normalises it.
    virtual engine::math::Vector2 CalculateDirection() = 0;
    virtual void Init(const MovementConfig& config, Level* level);
    virtual void StopMovement();

    void SetDirection(engine::math::Vector2 direction);
    void SetMoving(bool moving);

protected:
    void FixedUpdate() override;
    void OnDisable() override;

    engine::physics::Rigidbody2D* Body() const { return _rigidbody; }
    // The character's place in the plane, where its goals are measured from.
    engine::math::Vector2 PlanePosition() const;

private:
    bool _moving = false;
    engine::math::Vector2 _direction{};
    engine::physics::Rigidbody2D* _rigidbody = nullptr;
    std::unique_ptr<ModifiedParameter<float>> _speed;
    engine::core::WeakRef<Level> _level;
};
