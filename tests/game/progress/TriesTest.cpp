/*
 * Checks how tries are used up and won back, both frame by frame and for time spent away.
 * TriesTest drives a TriesManager directly with engine ticks and compares the order of its events.
 * The OfflineRestoration tests store a save, move the clock and start a ProgressRig, because there
 * the save manager works out the gain and passes it on through triesConfig. In both, a countdown
 * runs only below the maximum, which is twice the configured maxTries.
 */
#include "ProgressFixture.h"
#include "engine/assets/Record.h"
#include "engine/core/Time.h"
#include "game/progress/NoRevivesLeftException.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono;

namespace {

// Tries on an object of their own, with events written down as they come.
class TriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tries = &engine::core::GameObject::Create("Tries").AddComponent<TriesManager>();
        _tries->TriesCountChanged.Subscribe(
            [this](uint32_t v) { heard += "count " + std::to_string(v) + ";"; });
        _tries->RestoringChanged.Subscribe([this](bool v) { heard += v ? "restoring;" : "full;"; });
        _tries->TryConsumed.Subscribe([this] { heard += "consumed;"; });
        _tries->FreeTryRestorsLeftChanged.Subscribe(
            [this](uint32_t v) { heard += "free " + std::to_string(v) + ";"; });
        // Counted rather than written into heard, where an event for each frame of the countdown
        // would drown the others.
        _tries->TimeUntilRestorationChanged.Subscribe([this](float) { ++timeEvents; });
    }

    // Clears the notes just before the manager's Init, so heard then holds the events of Init
    // itself; tests that do not want these clear it again. With maxTries at 15 the maximum is 30.
    TriesManager& Init(uint32_t current, float timeFor = 600, float timeUntil = 0, uint32_t freeLeft = 3) {
        TriesConfig config;
        config.maxTries = 15;
        config.maxFreeTryRestors = 3;
        config.timeForRestoration = timeFor;
        config.currentTries = current;
        config.timeUntilRestoration = timeUntil;
        config.freeTryRestorsLeft = freeLeft;
        heard.clear();
        timeEvents = 0;
        _tries->Init(config);
        return *_tries;
    }

    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            _engine.Tick(dt);
        }
    }

    engine::core::Engine _engine;
    TriesManager* _tries = nullptr;
    std::string heard;
    int timeEvents = 0;
};

} // namespace

TEST_F(TriesTest, TheTimerRunsExactlyWhileBelowTheMaximum) {
    TriesManager& tries = Init(30);
    heard.clear();
    EXPECT_EQ(tries.MaxTries(), 30u);
    EXPECT_FALSE(tries.Restoring());

    tries.ConsumeTry();
    // The change of state is announced before the new count, and the use of the try comes last.
    // Listeners can rely on that order.
    EXPECT_EQ(heard, "restoring;count 29;consumed;");
    EXPECT_TRUE(tries.Restoring());
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 600.0f);

    // A second try used while restoring does not restart the countdown.
    Frames(1, 0.5);
    tries.ConsumeTry();
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 599.5f);

    heard.clear();
    tries.AddTry(2);
    // 28 and 2 make 30, which ends the countdown; again the state is announced before the count.
    EXPECT_EQ(heard, "full;count 30;");
    EXPECT_FALSE(tries.Restoring());
}

TEST_F(TriesTest, InitTakesTheRestoredStateWithoutFreeRestoreEvents) {
    TriesManager& tries = Init(12, 600, 300, 1);
    EXPECT_EQ(heard, "restoring;count 12;");
    EXPECT_EQ(tries.Tries(), 12u);
    EXPECT_TRUE(tries.Restoring());
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 300.0f);
    EXPECT_EQ(tries.FreeTryRestorsLeft(), 1u);
    EXPECT_EQ(tries.MaxFreeTryRestors(), 3u);

    // Again from the background: the countdown comes from the config even while restoring.
    Init(13, 600, 42, 0);
    // The manager was already restoring, so that state is not announced a second time.
    EXPECT_EQ(heard, "count 13;");
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 42.0f);
    EXPECT_EQ(tries.FreeTryRestorsLeft(), 0u);
}

TEST_F(TriesTest, EachFrameCountsDownInRealTimeAndRestoresOneTry) {
    // One try is due in 1 second and each further one takes 2 seconds, short enough to follow
    // frame by frame.
    TriesManager& tries = Init(28, 2, 1);
    engine::core::Time::SetTimeScale(0.0f); // a window froze the game
    Frames(2, 0.5);
    EXPECT_EQ(tries.Tries(), 28u); // exactly 0 left is not yet past
    // Takes the countdown from 0 to -0.75, and only a value below 0 brings the try.
    Frames(1, 0.75);
    EXPECT_EQ(tries.Tries(), 29u);
    // The overshoot is dropped: a full period again.
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 2.0f);
    // Four frames use up the 2 seconds exactly and the fifth goes past them, which brings the last
    // try and stops the countdown.
    Frames(5, 0.5);
    EXPECT_EQ(tries.Tries(), 30u);
    EXPECT_FALSE(tries.Restoring());
    Frames(10, 0.5);
    EXPECT_EQ(tries.Tries(), 30u);
    // The time scale is shared by the whole process, so a value left at 0 would reach later tests.
    engine::core::Time::SetTimeScale(1.0f);
}

TEST_F(TriesTest, AFrameLongerThanASecondLeavesTheCountdownAlone) {
    TriesManager& tries = Init(10, 600, 100);
    timeEvents = 0;
    Frames(1, 1.5);
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 100.0f);
    EXPECT_EQ(timeEvents, 0);
    // Exactly one second still counts; only a longer frame is left out.
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(tries.TimeUntilRestoration(), 99.0f);
}

TEST_F(TriesTest, NoTryLeftToConsumeFailsAndChangesNothing) {
    TriesManager& tries = Init(0);
    heard.clear();
    EXPECT_FALSE(tries.TryAvailable());
    EXPECT_THROW(tries.ConsumeTry(), NoRevivesLeftException);
    EXPECT_EQ(tries.Tries(), 0u);
    // The exception comes before any change, so listeners hear nothing of the failed attempt.
    EXPECT_EQ(heard, "");
}

TEST_F(TriesTest, FreeRestoresRunOutAndRefill) {
    TriesManager& tries = Init(30, 600, 0, 1);
    heard.clear();
    EXPECT_TRUE(tries.ConsumeFreeRestor());
    EXPECT_FALSE(tries.ConsumeFreeRestor());
    // The second call finds none left, so it returns false without an event. Neither call adds
    // tries itself; that is up to the caller, as in the next step.
    EXPECT_EQ(heard, "free 0;");
    // A free restore may go past the maximum.
    tries.SetTriesCount(tries.Tries() + 5);
    EXPECT_EQ(tries.Tries(), 35u);
    EXPECT_FALSE(tries.Restoring());
    heard.clear();
    tries.ResetFreeRestors();
    EXPECT_EQ(heard, "free 3;");
    EXPECT_EQ(tries.FreeTryRestorsLeft(), 3u);
}

// Offline restoration, through the save manager over a stored save.
namespace {

struct Away {
    const char* what;
    uint32_t count;
    float timeUntil;
    double secondsAway;
    uint32_t expectedTries;
    float expectedTimeUntil;
};

} // namespace

// In the worked example 100 of the 1000 seconds bring try 11 and 600 more bring try 12. The
// remaining 300 leave 300 to go. With the clock set back by 50 seconds, the wait grows from 100 to
// 150.
TEST(OfflineRestoration, TurnsTimeAwayIntoTries) {
    const Away cases[] = {
        {"the worked example", 10, 100, 1000, 12, 300},
        {"not even the first try", 10, 100, 40, 10, 60},
        {"exactly the first try", 10, 100, 100, 11, 600},
        {"a long absence stops at the maximum", 10, 100, 1e7, 30, 600 - (1e7 - 100 - 19 * 600)},
        {"clock set back", 10, 100, -50, 10, 150},
    };
    for (const Away& c : cases) {
        ProgressRig rig;
        Save stored = Save::CreateNew(rig.worlds, 3);
        stored.tries = {c.count, c.timeUntil, 2};
        rig.store.Set("save", stored.ToText());
        // CreateNew has stamped the exit time with the rig's clock, so this step is exactly the
        // time away.
        rig.clock.Advance(duration<double>(c.secondsAway));
        rig.Start();
        rig.InitServices();
        EXPECT_EQ(rig.triesConfig.currentTries, c.expectedTries) << c.what;
        EXPECT_FLOAT_EQ(rig.triesConfig.timeUntilRestoration, c.expectedTimeUntil) << c.what;
        EXPECT_EQ(rig.tries->Tries(), c.expectedTries) << c.what;
    }
}

TEST(OfflineRestoration, ACountAtOrAboveTheMaximumStaysAsItWas) {
    for (const uint32_t count : {30u, 45u}) {
        ProgressRig rig;
        Save stored = Save::CreateNew(rig.worlds, 3);
        stored.tries = {count, 77, 2};
        rig.store.Set("save", stored.ToText());
        // A value that differs from the stored 77 and from the 600 of a full period, so that any
        // write to the field would show.
        rig.triesConfig.timeUntilRestoration = 5;
        rig.clock.Advance(hours(10));
        rig.Start();
        rig.InitServices();
        EXPECT_EQ(rig.triesConfig.currentTries, count);
        EXPECT_FLOAT_EQ(rig.triesConfig.timeUntilRestoration, 5.0f); // untouched
        EXPECT_FALSE(rig.tries->Restoring());
    }
}

// What counts is the date at the player's place, not the hours away. At UTC+3, 22:00 to 01:00 UTC
// is 01:00 to 04:00 on January 2, so nothing is refilled. At UTC-5, 02:00 to 06:00 UTC runs from
// 21:00 on December 31 to 01:00 on January 1, which refills to 3.
TEST(OfflineRestoration, FreeRestoresRefillOnANewLocalDayOnly) {
    const struct {
        const char* what;
        minutes utcOffset;
        minutes saveAt; // after 2024-01-01 00:00 UTC
        minutes away;
        uint32_t expected;
    } cases[] = {
        {"same day", minutes(0), hours(9), hours(14), 1},
        {"next day", minutes(0), hours(23), hours(2), 3},
        // 22:00 UTC is already the next day at UTC+3, so 23:30 UTC is the same local day.
        {"same local day across UTC midnight", hours(3), hours(22), hours(3), 1},
        {"a local midnight that UTC does not see", hours(-5), hours(2), hours(4), 3},
    };
    for (const auto& c : cases) {
        ProgressRig rig;
        rig.clock.SetUtcOffset(c.utcOffset);
        rig.clock.Advance(c.saveAt);
        Save stored = Save::CreateNew(rig.worlds, 3);
        stored.tries.freeRestorsLeft = 1;
        rig.store.Set("save", stored.ToText());
        rig.clock.Advance(c.away);
        rig.Start();
        rig.InitServices();
        EXPECT_EQ(rig.triesConfig.freeTryRestorsLeft, c.expected) << c.what;
        EXPECT_EQ(rig.tries->FreeTryRestorsLeft(), c.expected) << c.what;
    }
}

// Loads the game's own configuration instead of one built here, so an edit that makes it unusable
// fails in this test. The doubling below mirrors how the tries manager gets its maximum.
TEST(ShippedTriesConfig, LoadsWithUsableSettings) {
    const auto config = engine::assets::LoadRecord<TriesConfig>(TriesConfig::ResourcePath);
    // A new save starts with 15 tries: the timer's maximum must not be below that.
    EXPECT_GE(2 * config.maxTries, 15u);
    EXPECT_GT(config.timeForRestoration, 0.0f);
    EXPECT_GT(config.triesPerFreeRestorationVideo, 0u);
    EXPECT_GT(config.maxFreeTryRestors, 0u);
}
