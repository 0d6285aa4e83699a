#pragma once
// The four ways a character can face or step on the grid, plus none. The numbers are stored in level
// and character configs, so they never change.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

inline constexpr std::array<std::pair<MoveDirection, std::string_view>, 5> EnumNames(MoveDirection) {
    return {{{MoveDirection::Left, "Left"},
             {MoveDirection::Up, "Up"},
             {MoveDirection::Right, "Right"},
             {MoveDirection::Down, "Down"},
             {MoveDirection::None, "None"}}};
}
