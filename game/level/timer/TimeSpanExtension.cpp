/*
 * Scales time spans by whole or fractional factors.
 */
#include "game/level/timer/TimeSpanExtension.h"

#include <cmath>

TimeSpan TimeSpanExtension::Multiply(TimeSpan multiplicand, int multiplier) {
    return TimeSpan{multiplicand.ticks * multiplier};
}

// Halves round away from zero. Tick counts above 2^53 may lose precision as doubles.
TimeSpan TimeSpanExtension::Multiply(TimeSpan multiplicand, double multiplier) {
    return TimeSpan{static_cast<int64_t>(std::llround(static_cast<double>(multiplicand.ticks) * multiplier))};
}
