#pragma once
// The tries state as it was at the last save; the tries manager holds the live one.

#include <cstdint>

struct Tries {
    uint32_t count = 15;
    float timeUntilTryRestor = 0.0f; // seconds
    uint32_t freeRestorsLeft = 3;

    template <class V> void Describe(V& v) {
        v("count", count);
        v("timeUntilTryRestor", timeUntilTryRestor);
        v("freeRestorsLeft", freeRestorsLeft);
    }
};
