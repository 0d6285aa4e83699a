/*
 * Turns a press and its drags into a clamped handle offset and a direction, either driven by its
 * owner or polled from the primary pointer in Update.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine::input {

bool OnScreenJoystick::Press(math::Vector2 at) {
    const bool anywhere = area.width <= 0.0f || area.height <= 0.0f;
    if (!anywhere && !area.Contains(at)) {
        return false;
    }
    _held = true;
    _centre = floating ? at : centre;
    Drag(at);
    return true;
}

void OnScreenJoystick::Drag(math::Vector2 at) {
    if (!_held) {
        return;
    }
    // The lower bound avoids a division by zero. With a range of 100, an offset of (60, -80) gives
    // the direction (0.6, 0.8).
    const float range = std::max(handleRange, 1e-3f);
    math::Vector2 offset = at - _centre;
    if (offset.Magnitude() > range) {
        offset = offset.Normalized() * range;
    }
    _handle = offset;
    const math::Vector2 stick{offset.x / range, -offset.y / range};
    _direction = stick.Magnitude() < deadZone ? math::Vector2{} : stick;
}

void OnScreenJoystick::Reset() {
    _held = false;
    _handle = {};
    _direction = {};
}

void OnScreenJoystick::Update() {
    if (!followsPointer) {
        return;
    }
    // Press, drag, release in this order: a tap within one frame grabs the stick and still ends
    // reset.
    if (Input::PointerDown()) {
        Press(Input::PointerPosition());
    }
    if (_held && Input::PointerHeld()) {
        Drag(Input::PointerPosition());
    }
    if (_held && Input::PointerUp()) {
        Release();
    }
}

} // namespace engine::input
