/*
 * Turns raw 32-bit mt19937 outputs into integers, floats and points in a disk. Every draw advances
 * the same engine state, so results repeat only if the seed and the order of calls are both the
 * same.
 */
#include "engine/platform/Random.h"

#include <cmath>
#include <numbers>

namespace engine::platform {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the difference of two ints can overflow int. For Range(1, 7) the span
    // is 6; a draw of 3000000000 makes the product 18000000000, whose high 32 bits are 4, giving
    // 5.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    uint64_t product = static_cast<uint64_t>(_engine()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const auto threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(_engine()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1 itself come out.
    constexpr float scale = 1.0f / 16777215.0f;
    return static_cast<float>(_engine() >> 8) * scale;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

math::Vector2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    const float angle = 2.0f * std::numbers::pi_v<float> * Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

} // namespace engine::platform
