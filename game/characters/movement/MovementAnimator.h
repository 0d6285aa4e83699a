#pragma once
// Feeds a character's movement to its animation: "speedX" and "speedY" follow the direction, "moving"
// the moving flag. A stopped character keeps its last direction, so it keeps facing the same way.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector2.h"
#include "game/level/grid/MoveDirection.h"

namespace engine::anim {
class Animator;
}

class Movement;

class MovementAnimator : public engine::core::Component {
public:
    void Init(MoveDirection lookDirection);
    virtual void Init(engine::math::Vector2 lookDirection);

    void SetDirection(engine::math::Vector2 direction);
    void SetMoving(bool moving);

protected:
    Movement* movement = nullptr;
    engine::anim::Animator* animator = nullptr;

private:
    engine::core::ConnectionList _subscriptions;
};
