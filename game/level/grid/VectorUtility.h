#pragma once
// Tile steps and directions shared by every character and by the searches over the grid.

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/level/grid/MoveDirection.h"

#include <array>

class VectorUtility final {
public:
    // Neighbour searches walk this array, so its order decides which of two equal paths wins.
    static constexpr std::array<engine::math::Vector2Int, 4> Directions = {
        engine::math::Vector2Int{0, 1}, engine::math::Vector2Int{0, -1}, engine::math::Vector2Int{-1, 0},
        engine::math::Vector2Int{1, 0}};

    static engine::math::Vector2Int ToVector2Int(MoveDirection direction);
    // Diagonals have no direction: they map to None.
    static MoveDirection ToMoveDirection(engine::math::Vector2Int v);
    static MoveDirection ToMoveDirection(engine::math::Vector2 v);
    static engine::math::Vector2Int RotatedClockwise(engine::math::Vector2Int v) { return {v.y, -v.x}; }
    static engine::math::Vector2Int RotatedCounterClockwise(engine::math::Vector2Int v) {
        return {-v.y, v.x};
    }
    static engine::math::Vector2 RotatedClockwise(engine::math::Vector2 v) { return {v.y, -v.x}; }
    static engine::math::Vector2 RotatedCounterClockwise(engine::math::Vector2 v) { return {-v.y, v.x}; }
    // Counter-clockwise.
    static engine::math::Vector2 Rotate(engine::math::Vector2 v, float degrees);
    // Halves go to the even integer, so 0.5 and -0.5 both snap to 0.
    static engine::math::Vector2Int Snap(engine::math::Vector2 v);
    static engine::math::Vector2Int Abs(engine::math::Vector2Int v);
    static engine::math::Vector2 Abs(engine::math::Vector2 v);
};
