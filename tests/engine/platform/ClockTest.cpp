/*
 * Checks that local dates and zone offsets are worked out correctly, first on a clock the test
 * sets by hand, then on the system's. The manual clock gets a UTC time and an offset, and is also
 * installed as the process-wide clock for the length of a scope. The system clock is tested by
 * changing the TZ variable, which is process-wide state and is put back after each block.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedClock.h"
#include "engine/platform/SystemClock.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using engine::platform::CalendarDate;
using engine::platform::Clock;
using engine::platform::ManualClock;
using engine::platform::ScopedClock;
using engine::platform::SystemClock;
using namespace std::chrono;

namespace {

sys_seconds Utc(int y, unsigned m, unsigned d, int h, int min) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

// Sets TZ for one test and puts the old value back.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string, because the setenv below may invalidate the pointer getenv
            // returned.
            _old = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library reread TZ; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~ZoneOverride() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            // TZ was absent before, and an empty value would not mean the same as none.
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;

private:
    std::optional<std::string> _old;
};

} // namespace

TEST(ManualClock, LocalDateFollowsTheZoneOffsetAcrossMidnight) {
    const struct {
        sys_seconds utc;
        int offsetMinutes;
        CalendarDate local;
    } cases[] = {
        {Utc(2024, 3, 1, 23, 30), 0, {2024, 3, 1}},     {Utc(2024, 3, 1, 23, 30), 60, {2024, 3, 2}},
        {Utc(2024, 3, 1, 0, 30), -300, {2024, 2, 29}},  // leap day
        {Utc(2023, 12, 31, 18, 45), 330, {2024, 1, 1}}, // half-hour zone, new year
        {Utc(1969, 12, 31, 23, 0), 0, {1969, 12, 31}},  // before the epoch rounds down, not toward zero
    };
    // For example, 00:30 on 1 March less 300 minutes is 19:30 on 29 February, and 18:45 on 31
    // December plus 330 minutes is 00:15 on 1 January.
    for (const auto& c : cases) {
        const ManualClock clock(c.utc, minutes{c.offsetMinutes});
        EXPECT_EQ(clock.LocalDate(), c.local) << c.offsetMinutes;
        EXPECT_EQ(clock.UtcOffset(), minutes{c.offsetMinutes});
    }
}

TEST(ManualClock, MovesOnlyWhenToldAndIsWhatTheProcessReadsWhileInstalled) {
    // 23:00 UTC plus 120 minutes is 01:00 the next day, so dropping the offset to zero moves the
    // date back.
    ManualClock clock(Utc(2024, 6, 30, 23, 0), minutes{120});
    EXPECT_EQ(clock.LocalDate(), (CalendarDate{2024, 7, 1}));
    clock.SetUtcOffset(minutes{0});
    EXPECT_EQ(clock.LocalDate(), (CalendarDate{2024, 6, 30}));
    clock.Advance(minutes{90});
    EXPECT_EQ(clock.Now(), Utc(2024, 7, 1, 0, 30));
    EXPECT_EQ(clock.LocalDateOf(Utc(2024, 6, 1, 12, 0)), (CalendarDate{2024, 6, 1}));

    const auto* before = &Clock::Current();
    {
        ScopedClock installed(clock);
        EXPECT_EQ(&Clock::Current(), &clock);
        // Advanced through the test's own object but read through Current, which works because the
        // installed clock is that same object.
        clock.Advance(hours{24});
        EXPECT_EQ(Clock::Current().LocalDate(), (CalendarDate{2024, 7, 2}));
    }
    EXPECT_EQ(&Clock::Current(), before);
}

TEST(SystemClock, ReadsTheDeviceZoneIncludingDaylightSaving) {
    const SystemClock clock;
    {
        const ZoneOverride zone("UTC0");
        EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 7, 1, 12, 0)), minutes{0});
    }
    {
        const ZoneOverride zone("IST-5:30"); // POSIX writes offsets west-positive
        EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 7, 1, 12, 0)), minutes{330});
        // 20:00 UTC plus 5:30 is 01:30 on the following day.
        EXPECT_EQ(clock.LocalDateOf(Utc(2024, 7, 1, 20, 0)), (CalendarDate{2024, 7, 2}));
    }
    {
        // Daylight saving runs from the second Sunday of March to the first Sunday of November, so
        // January is 300 minutes behind UTC and July 240.
        const ZoneOverride zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 1, 15, 12, 0)), minutes{-300});
        EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 7, 15, 12, 0)), minutes{-240});
    }
    const auto now = system_clock::now();
    EXPECT_LE(abs(duration_cast<seconds>(clock.Now() - now).count()), 5);
}
