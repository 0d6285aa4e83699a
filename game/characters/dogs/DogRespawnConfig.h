#pragma once
// How long a dead dog waits before its team's farmer is asked to let a new one out.

#include "engine/math/Vector2.h"

struct DogRespawnConfig {
    engine::math::Vector2 dogRespawnDelay{5.0f, 7.5f}; // (min, max) seconds, both ends included

    template <class V> void Describe(V& v) { v("dogRespawnDelay", dogRespawnDelay); }
};
