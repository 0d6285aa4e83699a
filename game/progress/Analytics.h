#pragma once
// Lifetime play statistics as they were at the last save.

#include <cstdint>

struct Analytics {
    float playTime = 0.0f; // seconds
    int32_t triesUsed = 0;

    template <class V> void Describe(V& v) {
        v("playTime", playTime);
        v("triesUsed", triesUsed);
    }
};
