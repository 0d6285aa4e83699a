/*
 * Holds the save's text format and the time conversion to exact values, since saves already on
 * devices and in accounts depend on both. The SaveModel tests build a Save, turn it into text and
 * parse it back, or feed in text that must be rejected. The FileTime tests compare tick counts
 * with system clock moments, including stored values far beyond what that clock can express.
 */
#include "ProgressFixture.h"
#include "engine/assets/AssetError.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedClock.h"
#include "game/progress/FileTime.h"
#include "game/progress/Save.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::assets::AssetError;
using engine::platform::ManualClock;
using engine::platform::ScopedClock;
using namespace std::chrono;

namespace {

// This is 1,704,067,200 seconds after 1970, at 10,000,000 ticks each, added to UnixEpochTicks.
constexpr int64_t NewYear2024 = 133485408000000000; // 2024-01-01 00:00 UTC as a file time

} // namespace

TEST(SaveModel, ANewSaveHasEveryConfiguredLevelAndKeepsItsKeyOrder) {
    ManualClock clock; // 2024-01-01 00:00 UTC
    // Must be in place before CreateNew, which stamps the exit time from the current clock.
    ScopedClock current(clock);
    const Save save = Save::CreateNew(Worlds({2, 1}), 4);
    const std::string closed =
        R"({"normalAvailable":false,"normalStars":0,"challangeAvailable":false,"challangeStars":0})";
    // The text is compared as a whole because key names, their spelling and their order are all
    // part of the format. A renamed key would be absent from older saves and fall back to its
    // default.
    EXPECT_EQ(
        save.ToText(),
        R"({"worldSaves":[{"levelSaves":[{"normalAvailable":true,"normalStars":0,"challangeAvailable":false,)"
        R"("challangeStars":0},)" +
            closed + R"(]},{"levelSaves":[)" + closed +
            R"(]}],"tutorials":{"tutorialLevelPassed":false,"menuTutorialPassed":false,)"
            R"("firstLevelTutorialPassed":false},"tries":{"count":15,"timeUntilTryRestor":0.0,)"
            R"("freeRestorsLeft":4},"analytics":{"playTime":0.0,"triesUsed":0},"exitTime":133485408000000000})");
}

TEST(SaveModel, ConfigurationsWithoutLevelsMakeNoOpenLevel) {
    EXPECT_TRUE(Save::CreateNew({}, 3).worldSaves.empty());
    const Save firstWorldEmpty = Save::CreateNew(Worlds({0, 2}), 3);
    ASSERT_EQ(firstWorldEmpty.worldSaves.size(), 2u);
    // Only the first level of the first world starts open. When that world is empty, the right
    // does not pass on to the next one.
    EXPECT_FALSE(firstWorldEmpty.worldSaves[1].levelSaves[0].normalAvailable);
}

TEST(SaveModel, TextRoundTripsAndAbsentKeysKeepTheirDefaults) {
    Save save = Save::CreateNew(Worlds({3}), 3);
    save.worldSaves[0].levelSaves[2] = {true, 3, true, 2};
    save.tutorials.menuTutorialPassed = true;
    save.tries = {7, 123.25f, 1};
    save.analytics = {3600.5f, 42};
    // The largest value would lose its last digits if it passed through a double on the way.
    save.exitTime = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(Save::FromText(save.ToText()).ToText(), save.ToText());

    // Unknown keys are ignored. Absent ones keep their defaults, also inside an object that is
    // only partly there, such as 3 free restores next to a given count.
    const Save partial = Save::FromText(R"({"tries":{"count":4},"someNoteOfOurs":1})");
    EXPECT_TRUE(partial.worldSaves.empty());
    EXPECT_EQ(partial.tries.count, 4u);
    EXPECT_EQ(partial.tries.freeRestorsLeft, 3u);
    EXPECT_EQ(partial.exitTime, 0);
}

TEST(SaveModel, TextThatIsNoSaveFails) {
    // Besides broken text, this covers valid JSON of the wrong kind: a top level that is no
    // object, a negative count, a number in quotes and a fraction where a whole number belongs.
    for (const char* text :
         {"not json", "{\"worldSaves\":", "null", "[]", R"({"tries":{"count":-1}})",
          R"({"worldSaves":[{"levelSaves":[{"normalStars":"3"}]}]})", R"({"exitTime":1.5})"}) {
        EXPECT_THROW(Save::FromText(text), AssetError) << text;
    }
}

TEST(FileTime, CountsTicksSince1601) {
    EXPECT_EQ(FileTime::FromTimePoint(system_clock::time_point{}), FileTime::UnixEpochTicks);
    const auto newYear = system_clock::time_point{sys_days{year{2024} / 1 / 1}};
    EXPECT_EQ(FileTime::FromTimePoint(newYear), NewYear2024);
    EXPECT_EQ(FileTime::ToTimePoint(NewYear2024), newYear);
    // One tick is 100 nanoseconds, so a millisecond is 10,000 ticks.
    EXPECT_EQ(FileTime::FromTimePoint(newYear + milliseconds(1)), NewYear2024 + 10'000);
    // Before 1970 too.
    EXPECT_EQ(FileTime::FromTimePoint(system_clock::time_point{} - seconds(1)),
              FileTime::UnixEpochTicks - 10'000'000);

    ManualClock clock(newYear);
    ScopedClock current(clock);
    EXPECT_EQ(FileTime::Now(), NewYear2024);
}

TEST(FileTime, AnyStoredValueConvertsWithoutOverflow) {
    // A damaged or hand-edited save may hold any number; the clock saturates rather than wraps.
    const int64_t extremes[] = {std::numeric_limits<int64_t>::min(), -1, 0,
                                std::numeric_limits<int64_t>::max()};
    for (const int64_t value : extremes) {
        const auto moment = FileTime::ToTimePoint(value);
        if (value <= 0) {
            EXPECT_LT(moment, system_clock::time_point{}) << value;
        } else {
            // The largest value lies tens of thousands of years ahead. A system clock that counts
            // nanoseconds in 64 bits ends in 2262, so the check asks only for a moment after 2200.
            EXPECT_GT(moment, sys_days{year{2200} / 1 / 1}) << value;
        }
        EXPECT_TRUE(std::isfinite(FileTime::SecondsBetween(value, NewYear2024))) << value;
    }
    EXPECT_DOUBLE_EQ(FileTime::SecondsBetween(NewYear2024, NewYear2024 + 10'000'000 * 1000LL), 1000.0);
    // The result has a sign: a second moment that lies before the first gives negative seconds, as
    // after a clock was set back.
    EXPECT_DOUBLE_EQ(FileTime::SecondsBetween(NewYear2024, NewYear2024 - 10'000'000 * 60LL), -60.0);
}
