#pragma once
// Which kind of control the player used last: the touch controls hide while a pad or the keyboard
// steers and come back on the first touch.

namespace engine::input {

enum class InputDevice { Pointer, Keyboard, Gamepad };

} // namespace engine::input
