#pragma once
// One piece of raw input, in our own terms, so that nothing above the platform layer sees SDL. The
// runtime turns SDL events into these (SdlInputTranslator); tests script them (ScriptedInput).
//
// Pointer positions are screen pixels, origin top-left, y down (as the render device and the canvas).
// Pointer id 0 is the mouse; touches use their finger id plus one.

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine::input {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMoved,
        GamepadConnected,
        GamepadDisconnected,
        PointerDown,
        PointerMoved,
        PointerUp,
        // Keys still held when the window loses focus never see their release: drop them all.
        FocusLost,
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
    int gamepad = 0;
    int pointer = 0;
    math::Vector2 position{};

    static InputEvent KeyPressed(KeyCode key) { return Key(Type::KeyDown, key); }
    static InputEvent KeyReleased(KeyCode key) { return Key(Type::KeyUp, key); }
    static InputEvent ButtonPressed(GamepadButton button, int gamepad = 0) {
        return Button(Type::GamepadButtonDown, button, gamepad);
    }
    static InputEvent ButtonReleased(GamepadButton button, int gamepad = 0) {
        return Button(Type::GamepadButtonUp, button, gamepad);
    }
    static InputEvent AxisMoved(GamepadAxis axis, float value, int gamepad = 0) {
        InputEvent event;
        event.type = Type::GamepadAxisMoved;
        event.axis = axis;
        event.value = value;
        event.gamepad = gamepad;
        return event;
    }
    static InputEvent Connected(int gamepad) { return Pad(Type::GamepadConnected, gamepad); }
    static InputEvent Disconnected(int gamepad) { return Pad(Type::GamepadDisconnected, gamepad); }
    static InputEvent PointerPressed(math::Vector2 at, int pointer = 0) {
        return Pointer(Type::PointerDown, at, pointer);
    }
    static InputEvent PointerMovedTo(math::Vector2 at, int pointer = 0) {
        return Pointer(Type::PointerMoved, at, pointer);
    }
    static InputEvent PointerReleased(math::Vector2 at, int pointer = 0) {
        return Pointer(Type::PointerUp, at, pointer);
    }
    static InputEvent LostFocus() {
        InputEvent event;
        event.type = Type::FocusLost;
        return event;
    }

private:
    static InputEvent Key(Type type, KeyCode key) {
        InputEvent event;
        event.type = type;
        event.key = key;
        return event;
    }
    static InputEvent Button(Type type, GamepadButton button, int gamepad) {
        InputEvent event;
        event.type = type;
        event.button = button;
        event.gamepad = gamepad;
        return event;
    }
    static InputEvent Pad(Type type, int gamepad) {
        InputEvent event;
        event.type = type;
        event.gamepad = gamepad;
        return event;
    }
    static InputEvent Pointer(Type type, math::Vector2 at, int pointer) {
        InputEvent event;
        event.type = type;
        event.position = at;
        event.pointer = pointer;
        return event;
    }
};

} // namespace engine::input
