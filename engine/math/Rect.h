/*
 * A float rectangle stored as one corner plus a size; its far edges and centre are computed on
 * demand, so changing x or y moves it whole.
 */
#pragma once
// Axis-aligned rectangle: position is the lower-left corner.

#include "engine/math/Vector2.h"

namespace engine::math {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside: Rect(0, 0, 2, 1) contains (2, 1), so two touching rectangles share
    // their border points.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine::math
