#pragma once
// Wall-clock time of the device: moments in UTC and the player's calendar day. Gameplay reads Time;
// only things that outlive a run (tries restored while away, the daily allowance) read this.

#include "engine/platform/CalendarDate.h"

#include <chrono>

namespace engine::platform {

class IClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~IClock() = default;

    virtual TimePoint Now() const = 0;
    // Local time minus UTC at the given moment (it changes with daylight saving).
    virtual std::chrono::minutes UtcOffsetAt(TimePoint moment) const = 0;

    std::chrono::minutes UtcOffset() const { return UtcOffsetAt(Now()); }
    CalendarDate LocalDate() const { return LocalDateOf(Now()); }
    CalendarDate LocalDateOf(TimePoint moment) const;

    // The UTC calendar day of a moment shifted by an offset; floors, so moments before 1970 work too.
    static CalendarDate DateOf(TimePoint moment, std::chrono::minutes offset);
};

} // namespace engine::platform
