#pragma once
// Seeded random numbers for gameplay. The draws are our own arithmetic over mt19937, not the standard
// distributions, so a seed gives the same sequence with every compiler and on every device.

#include "engine/math/Vector2.h"

#include <cstdint>
#include <random>

namespace engine::platform {

class Random final {
public:
    explicit Random(uint32_t seed = DefaultSeed) : _engine(seed) {}

    void SetSeed(uint32_t seed) { _engine.seed(seed); }

    // An empty range (max <= min) gives min.
    int Range(int minInclusive, int maxExclusive);
    // Both ends can come out; the arguments may be given in either order.
    float Range(float min, float max);
    // 0..1, both ends included.
    float Value();
    // Uniform over the disk of radius 1.
    math::Vector2 InsideUnitCircle();

    // The game's shared generator. Its seed is fixed until the app seeds it, so a test that forgets to
    // seed is still repeatable.
    static Random& Shared();

    static constexpr uint32_t DefaultSeed = 5489u;

private:
    std::mt19937 _engine;
};

} // namespace engine::platform
