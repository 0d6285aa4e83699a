#pragma once
// Analogue axes of a game pad, each -1..1 (triggers 0..1). Stick y is positive upwards, as world y is.

#include <cstddef>

namespace engine::input {

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

constexpr size_t kGamepadAxisCount = static_cast<size_t>(GamepadAxis::Count);

} // namespace engine::input
