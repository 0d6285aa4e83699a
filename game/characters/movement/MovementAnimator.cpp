/*
 * Forwards the movement's direction and moving events to Animator parameters, once Init has looked
 * up both components and set the starting pose.
 */
#include "game/characters/movement/MovementAnimator.h"

#include "engine/anim/Animator.h"
#include "game/characters/movement/Movement.h"
#include "game/level/grid/VectorUtility.h"

#include <limits>

using engine::math::Vector2;

void MovementAnimator::Init(MoveDirection lookDirection) {
    const auto step = VectorUtility::ToVector2Int(lookDirection);
    // Goes to the virtual overload, so a subclass that overrides it is reached by both.
    Init(Vector2{static_cast<float>(step.x), static_cast<float>(step.y)});
}

void MovementAnimator::Init(Vector2 lookDirection) {
    movement = GetComponent<Movement>();
    animator = GetComponent<engine::anim::Animator>();
    // A second Init must not feed every change twice.
    _subscriptions.DisconnectAll();
    if (movement != nullptr) {
        _subscriptions += movement->DirectionChanged.Subscribe([this](Vector2 v) { SetDirection(v); });
        _subscriptions += movement->MovingChanged.Subscribe([this](bool b) { SetMoving(b); });
    }
    // MovingChanged is raised only on a change, so the animator has to be given its first values
    // here.
    SetDirection(lookDirection);
    SetMoving(false);
}

void MovementAnimator::SetDirection(Vector2 direction) {
    // Catches the zero direction that StopMovement raises; writing it would wipe out the facing.
    if (animator == nullptr || direction.SqrMagnitude() <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    animator->SetFloat("speedX", direction.x);
    animator->SetFloat("speedY", direction.y);
}

void MovementAnimator::SetMoving(bool moving) {
    if (animator != nullptr) {
        animator->SetBool("moving", moving);
    }
}
