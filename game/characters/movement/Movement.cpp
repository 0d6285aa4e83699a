/*
 * Turns the direction a subclass asks for into a body velocity at each physics step, and tells
 * listeners about direction and moving changes. Init supplies the base speed and the body; until
 * then the speed is 0.
 */
#include "game/characters/movement/Movement.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/level/contents/Level.h"

using engine::math::Vector2;

namespace {
float Product(float a, float b) {
    return a * b;
}
} // namespace

Movement::Movement() : _speed(std::make_unique<ModifiedParameter<float>>(0.0f, Product)) {}

void Movement::Init(const MovementConfig& config, Level* level) {
    _level = level;
    _speed = std::make_unique<ModifiedParameter<float>>(config.baseSpeed, Product);
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    StopMovement();
}

void Movement::StopMovement() {
    _direction = Vector2::Zero();
    SetMoving(false);
    if (_rigidbody != nullptr) {
        _rigidbody->SetVelocity(Vector2::Zero());
    }
    DirectionChanged.Raise(_direction);
}

void Movement::SetDirection(Vector2 direction) {
    // Measured against the stored direction, so a change shorter than 0.00001 (1e-10 squared)
    // stays silent, but slow drift adds up until it passes.
    if ((direction - _direction).SqrMagnitude() < 1e-10f) {
        return;
    }
    _direction = direction;
    DirectionChanged.Raise(direction);
}

void Movement::SetMoving(bool moving) {
    if (moving == _moving) {
        return;
    }
    _moving = moving;
    MovingChanged.Raise(moving);
}

void Movement::FixedUpdate() {
    // Must run before the speed is read: CalculateDirection may change a speed modifier, as the
    // path follower's does, and the velocity needs the new value in the same step.
    SetDirection(CalculateDirection().Normalized());
    const float speed = _speed->Value();
    SetMoving(_direction != Vector2::Zero() && speed > 0.0f);
    if (_rigidbody != nullptr) {
        _rigidbody->SetVelocity(_direction * speed);
    }
}

void Movement::OnDisable() {
    StopMovement();
}

Vector2 Movement::PlanePosition() const {
    return GetTransform().Position().XY();
}
