#pragma once
// What gameplay reads: the current engine's input for this frame. Without an input system every key
// reads as released and every axis as 0, so plain-class tests need none.

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine::input {

class Input final {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static size_t GamepadCount();
    static InputDevice LastDevice();
    static void Rumble(float strength, double seconds);
    static float GetGamepadAxis(GamepadAxis axis);

    // The primary pointer (mouse or first finger) in screen pixels, origin top-left, y down.
    static math::Vector2 PointerPosition();
    static bool PointerHeld();
    static bool PointerDown();
    static bool PointerUp();
    static math::Vector2 PointerDelta();
    static size_t TouchCount();
};

} // namespace engine::input
