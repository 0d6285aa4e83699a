#pragma once
// A length of time in ticks of 100 ns, with the days, hours, minutes and seconds components that time
// displays show. Whole-second constructors keep HUD timers free of rounding surprises.

#include <cstdint>

struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan{seconds * TicksPerSecond}; }

    // Components as a clock shows them: whole days, then the hours, minutes and seconds left over.
    constexpr int64_t Days() const { return ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
    }

    constexpr bool operator==(const TimeSpan&) const = default;
};
