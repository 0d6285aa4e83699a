/*
 * Converts between the system clock's time points and file time by shifting the epoch, and
 * measures the gap between two stored times.
 */
#include "game/progress/FileTime.h"

#include "engine/platform/Clock.h"

#include <algorithm>
#include <limits>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

} // namespace

int64_t FileTime::FromTimePoint(TimePoint moment) {
    // Floor rounds towards the earlier tick before 1970 too, where a plain cast would round
    // towards it.
    const auto sinceUnix = std::chrono::floor<Ticks>(moment.time_since_epoch());
    return sinceUnix.count() + UnixEpochTicks;
}

FileTime::TimePoint FileTime::ToTimePoint(int64_t fileTime) {
    // The clock's own unit decides how far it reaches; stay a tick inside either end.
    using Duration = TimePoint::duration;
    const int64_t reach = std::chrono::floor<Ticks>(Duration::max()).count() - 1;
    const int64_t lowest = UnixEpochTicks - reach;
    // Where the clock's unit is itself 100 nanoseconds, adding the epoch would overflow, so the
    // upper end stops at the largest int64_t.
    const int64_t highest = reach > std::numeric_limits<int64_t>::max() - UnixEpochTicks
                                ? std::numeric_limits<int64_t>::max()
                                : UnixEpochTicks + reach;
    const int64_t clamped = std::clamp(fileTime, lowest, highest);
    return TimePoint(std::chrono::duration_cast<Duration>(Ticks(clamped - UnixEpochTicks)));
}

int64_t FileTime::Now() {
    return FromTimePoint(engine::platform::Clock::Current().Now());
}

double FileTime::SecondsBetween(int64_t earlier, int64_t later) {
    // Converted before subtracting, because the integer difference of two extreme values could
    // overflow.
    return (static_cast<double>(later) - static_cast<double>(earlier)) / 1e7;
}
