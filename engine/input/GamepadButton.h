#pragma once
// Buttons of a game pad, named by the common layout (A is the bottom face button).

#include <cstddef>

namespace engine::input {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    Guide,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

constexpr size_t kGamepadButtonCount = static_cast<size_t>(GamepadButton::Count);

} // namespace engine::input
