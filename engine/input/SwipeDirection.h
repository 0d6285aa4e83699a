#pragma once
// The four ways a swipe can go, numbered as the menus expect.

namespace engine::input {

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace engine::input
