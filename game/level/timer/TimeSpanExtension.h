#pragma once
// Scaling of time spans: the tick count times a factor.

#include "game/level/timer/TimeSpan.h"

#include <cstdint>

class TimeSpanExtension final {
public:
    TimeSpanExtension() = delete;

    static TimeSpan Multiply(TimeSpan multiplicand, int multiplier);
    // Rounds to the nearest tick, so that 1.5 x 3 ticks is 5 ticks rather than 4.
    static TimeSpan Multiply(TimeSpan multiplicand, double multiplier);
};
