/*
 * Converts between directions and tile steps, and rotates, snaps and takes absolute values of
 * vectors. The functions hold no state, and y grows upwards.
 */
#include "game/level/grid/VectorUtility.h"

#include <cmath>
#include <cstdlib>

using engine::math::Vector2;
using engine::math::Vector2Int;

// None, like an unlisted value, gives a zero step, so adding the result stays on the same tile.
Vector2Int VectorUtility::ToVector2Int(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Up:
        return {0, 1};
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Down:
        return {0, -1};
    default:
        return {0, 0};
    }
}

// Only the sign along the one non-zero axis counts, not the length: (0, -3) gives Down.
MoveDirection VectorUtility::ToMoveDirection(Vector2Int v) {
    if (v.x == 0 && v.y == 0) {
        return MoveDirection::None;
    }
    if (v.x == 0) {
        return v.y < 0 ? MoveDirection::Down : MoveDirection::Up;
    }
    if (v.y == 0) {
        return v.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    }
    return MoveDirection::None;
}

// The comparisons with zero are exact, so (0.0001, 1) counts as a diagonal and gives None. Snap a
// computed vector first if small remainders should not matter.
MoveDirection VectorUtility::ToMoveDirection(Vector2 v) {
    if (v.x == 0.0f && v.y == 0.0f) {
        return MoveDirection::None;
    }
    if (v.x == 0.0f) {
        return v.y < 0.0f ? MoveDirection::Down : MoveDirection::Up;
    }
    if (v.y == 0.0f) {
        return v.x < 0.0f ? MoveDirection::Left : MoveDirection::Right;
    }
    return MoveDirection::None;
}

// Turning (1, 0) by 90 degrees gives (0, 1), up to a tiny rounding error.
Vector2 VectorUtility::Rotate(Vector2 v, float degrees) {
    // Single precision like the rest of the game, so that results match the authors' tools.
    constexpr float kDegToRad = 0.017453292f;
    const float radians = degrees * kDegToRad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// 1.5 and 2.5 both snap to 2.
Vector2Int VectorUtility::Snap(Vector2 v) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return {static_cast<int32_t>(std::nearbyint(v.x)), static_cast<int32_t>(std::nearbyint(v.y))};
}

Vector2Int VectorUtility::Abs(Vector2Int v) {
    return {std::abs(v.x), std::abs(v.y)};
}

Vector2 VectorUtility::Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
