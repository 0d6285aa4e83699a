#pragma once
// A rectangle of tiles: the minimum corner and a size, the upper ends excluded.

#include "engine/math/Vector2Int.h"

struct TileRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr bool Contains(engine::math::Vector2Int tile) const {
        return tile.x >= x && tile.x < x + width && tile.y >= y && tile.y < y + height;
    }
    constexpr bool operator==(const TileRect&) const = default;

    // Enemies' zones are written in level configs.
    template <class V> void Describe(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
};
