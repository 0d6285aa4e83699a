/*
 * Each frame turns the input axes, or a scripted direction while that lasts, into a velocity for
 * the rigidbody on the same object.
 */
#include "app/demo/DemoPig.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"

namespace demo {

using engine::math::Vector2;

void DemoPig::Awake() {
    _body = GetComponent<engine::physics::Rigidbody2D>();
}

void DemoPig::Update() {
    if (_body == nullptr) {
        return;
    }
    Vector2 direction{engine::input::Input::GetAxis("Horizontal"), engine::input::Input::GetAxis("Vertical")};
    // Real input overrides the script, and the script's clock advances only in frames it steers.
    if (scripted && direction.SqrMagnitude() == 0.0f && _scriptedTime < scriptedSeconds) {
        _scriptedTime += engine::core::Time::DeltaTime();
        direction = scriptedDirection;
    }
    // Diagonals are no faster than straight moves.
    if (direction.SqrMagnitude() > 1.0f) {
        direction = direction.Normalized();
    }
    _body->SetVelocity(direction * speed);
}

} // namespace demo
