#pragma once
// The on-screen stick's logic: a press inside `area` grabs it, dragging moves the handle up to
// `handleRange` pixels from the centre, and Direction() is that offset as -1..1 per component with y
// up (screen y grows downwards). Inside `deadZone` (a share of the range) it reads zero. The interface
// draws the base and the handle from Centre() and HandleOffset().
//
// With `followsPointer` it reads the primary pointer itself; owners that route touches themselves
// (a tutorial window passing its drags on) call Press, Drag and Release instead.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::input {

class OnScreenJoystick : public core::Component {
public:
    float handleRange = 100.0f;
    float deadZone = 0.0f;
    // Screen pixels; an empty area takes presses anywhere.
    math::Rect area{};
    // The stick's centre when it does not float.
    math::Vector2 centre{};
    // A floating stick centres itself where the finger lands.
    bool floating = true;
    bool followsPointer = true;

    math::Vector2 Direction() const { return _direction; }
    bool Held() const { return _held; }
    math::Vector2 Centre() const { return floating ? _centre : centre; }
    // The handle's place relative to the centre, in screen pixels (y down).
    math::Vector2 HandleOffset() const { return _handle; }

    // False when the press lands outside the area.
    bool Press(math::Vector2 at);
    void Drag(math::Vector2 at);
    void Release() { Reset(); }
    // Lets go as if the finger were lifted: direction zero, handle centred.
    void Reset();

protected:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

private:
    math::Vector2 _centre{};
    math::Vector2 _handle{};
    math::Vector2 _direction{};
    bool _held = false;
};

} // namespace engine::input
