/*
 * Shifts a moment by an offset and cuts it to a day, using the offset in force at that moment, not
 * today's.
 */
#include "engine/platform/IClock.h"

namespace engine::platform {

CalendarDate IClock::LocalDateOf(TimePoint moment) const {
    return DateOf(moment, UtcOffsetAt(moment));
}

CalendarDate IClock::DateOf(TimePoint moment, std::chrono::minutes offset) {
    // 23:30 UTC with +60 minutes becomes 00:30, so the next day is returned.
    const auto days = std::chrono::floor<std::chrono::days>(moment + offset);
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace engine::platform
