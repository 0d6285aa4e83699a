/*
 * Exact 32-bit integer pairs with arithmetic, ordering and a std::hash specialisation, so that
 * they can serve as keys in both ordered and unordered containers.
 */
#pragma once
// Integer pair: grid tiles (column, row) and pixel sizes.

#include <cstdint>
#include <functional>

namespace engine::math {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int32_t s) const { return {x * s, y * s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Orders by x first, then by y: (1, 9) comes before (2, 0).
    constexpr auto operator<=>(const Vector2Int&) const = default;
};

} // namespace engine::math

template <> struct std::hash<engine::math::Vector2Int> {
    size_t operator()(const engine::math::Vector2Int& v) const noexcept {
        // Packs x into the high half and y into the low half. The casts to uint32_t stop a
        // negative y from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF.
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                     static_cast<uint32_t>(v.y));
    }
};
