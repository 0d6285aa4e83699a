#pragma once
// Moments as the save stores them: 100-nanosecond ticks since 1601-01-01 00:00 UTC.

#include <chrono>
#include <cstdint>

class FileTime final {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Ticks between 1601-01-01 and 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 116444736000000000;

    static int64_t FromTimePoint(TimePoint moment);
    // A stored value can be anything; it is clamped to the moments the system clock can hold
    // (about 1678 to 2262) rather than overflowing.
    static TimePoint ToTimePoint(int64_t fileTime);
    // The current clock's now (engine::platform::Clock).
    static int64_t Now();
    // later - earlier in seconds, without overflow for any pair of stored values.
    static double SecondsBetween(int64_t earlier, int64_t later);
};
