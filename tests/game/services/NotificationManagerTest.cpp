/*
 * Checks which notifications are pending after the player leaves the game and that they are
 * withdrawn on return. The fixture starts the game's managers with a recording service in place of
 * the device's, so a test sets tries or stars, calls GoAwayAndWait and reads what was recorded. Id
 * 1000 announces restored tries, and 1001 to 1003 are the reminders. Managers and the current
 * service are global, so the fixture resets them before and after each test.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/RecordingNotificationService.h"
#include "engine/testing/Harness.h"
#include "game/core/GlobalManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/Notifications.h"
#include "game/startup/GlobalManagerBuilder.h"
#include "tests/game/progress/ProgressFixture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using engine::platform::ApplicationLifecycle;
using engine::platform::INotificationService;
using engine::platform::RecordingNotificationService;

namespace {

class NotificationManagerTest : public ::testing::Test {
protected:
    // The recording service must be current before Build, since start-up already registers a
    // channel and cancels old notifications. The manager pointers are fetched only once
    // initialization is over.
    NotificationManagerTest() {
        GlobalManager::ResetForTests();
        Notifications::ResetForTests();
        INotificationService::SetCurrent(&device);
        ApplicationLifecycle::Current().Reset();
        configs.worldConfigs = Worlds({2, 1});
        // With 600 s per try and 60 minutes between reminders, the two kinds of notification fall
        // at times that are easy to tell apart.
        configs.triesConfig.maxTries = 15;
        configs.triesConfig.timeForRestoration = 600.0f;
        configs.timeBetweenNotificationsInMinutes = 60.0f;
        for (const char* name : {"MainMenu", "WorldTutorial"}) {
            harness.Scenes().Registry().Register(name, [](engine::core::Scene&) {});
        }
        GlobalManagerBuilder::Build(configs, &harness.Store());
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        manager = NotificationManager::I();
        tries = TriesManager::I();
    }
    ~NotificationManagerTest() override {
        ApplicationLifecycle::Current().Reset();
        // Detaches the recorder before it is destroyed with the fixture, so the global pointer
        // does not outlive it.
        INotificationService::SetCurrent(nullptr);
        Notifications::ResetForTests();
        GlobalManager::ResetForTests();
    }

    void GoAwayAndWait() {
        // Read before the background signal, so that the frames run afterwards do not shift the
        // moment from which fire times are measured.
        leftAt = harness.DeviceClock().Now();
        ApplicationLifecycle::Current().NotifyBackground();
        harness.RunFrames(2);
    }
    double SecondsAhead(int id) {
        const auto* scheduled = device.Find(id);
        if (scheduled == nullptr) {
            // A negative value cannot be mistaken for an expected delay, so a missing notification
            // fails the comparison instead of dereferencing null.
            return -1.0;
        }
        return std::chrono::duration<double>(scheduled->notification.fireTime - leftAt).count();
    }

    RecordingNotificationService device;
    engine::testing::Harness harness;
    engine::platform::IClock::TimePoint leftAt;
    CommonConfigs configs;
    NotificationManager* manager = nullptr;
    TriesManager* tries = nullptr;
};

TEST_F(NotificationManagerTest, StartUpRegistersTheChannelAndTakesEverythingBack) {
    ASSERT_EQ(device.Channels().size(), 1u);
    EXPECT_EQ(device.Channels()[0].id, "snoutrun_channel");
    EXPECT_EQ(device.Channels()[0].name, "Main Bristle Dash channel");
    EXPECT_EQ(device.Channels()[0].importance, 3);
    EXPECT_EQ(device.Channels()[0].description, "Generic notifications");
    EXPECT_EQ(device.CancelCount(), 1);
}

TEST_F(NotificationManagerTest, MissingTriesAreAnnouncedWhenTheLastOneIsBackAndRemindersFollow) {
    tries->SetTriesCount(tries->MaxTries() - 2); // two missing: the next in 200 s, the last 600 s later
    tries->SetTimeUntilRestoration(200.0f);
    engine::core::LogCapture log;
    GoAwayAndWait();

    // One announcement for the tries and three reminders. Being an ASSERT, it stops the test
    // before the lookups below dereference a missing entry.
    ASSERT_EQ(device.Pending().size(), 4u);
    EXPECT_NEAR(SecondsAhead(1000), 800.0, 0.01);
    EXPECT_EQ(device.Find(1000)->notification.title, "Your tries are back!");
    EXPECT_EQ(device.Find(1000)->channelId, "snoutrun_channel");
    // The reminders are one interval apart: 3600, 7200 and 10800 s after leaving.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NEAR(SecondsAhead(1000 + n), 3600.0 * n, 0.01) << n;
    }
    EXPECT_EQ(device.Find(1001)->notification.title, "The pig misses you");
    EXPECT_EQ(device.Find(1003)->notification.text,
              "The key is hidden, the bombs are ready. Only you are missing!");
    // Compares only the start of the line, so whatever the log adds after the text is free to
    // vary.
    const bool logged = std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.text.rfind("Scheduled notification: Your tries are back!;All your tries are restored.",
                               0) == 0;
    });
    EXPECT_TRUE(logged);

    ApplicationLifecycle::Current().NotifyForeground();
    EXPECT_TRUE(device.Pending().empty());
}

TEST_F(NotificationManagerTest, FullTriesGiveOnlyTheReminders) {
    tries->SetTriesCount(tries->MaxTries());
    GoAwayAndWait();
    EXPECT_EQ(device.Find(1000), nullptr);
    EXPECT_EQ(device.Pending().size(), 3u);
}

TEST_F(NotificationManagerTest, NothingIsScheduledOnceEveryLevelHasThreeStarsInBothVariants) {
    // Three of 15 tries keeps the announcement due, so an empty list at the end must come from the
    // stars and not from full tries.
    tries->SetTriesCount(3);
    SaveManager& saves = *SaveManager::I();
    for (int world = 0; world < 2; ++world) {
        // The level counts repeat the fixture's Worlds({2, 1}) and must change with it.
        for (int level = 0; level < (world == 0 ? 2 : 1); ++level) {
            saves.SetNormalLevelStars(world, level, 3);
            if (world == 1) {
                continue; // the last challenge level stays short of three stars for now
            }
            saves.SetChallangeLevelStars(world, level, 3);
        }
    }
    GoAwayAndWait();
    EXPECT_EQ(device.Pending().size(), 4u) << "one challenge level without three stars";

    // Coming back clears the four pending entries, so the second absence is judged on its own.
    ApplicationLifecycle::Current().NotifyForeground();
    saves.SetChallangeLevelStars(1, 0, 3);
    GoAwayAndWait();
    EXPECT_TRUE(device.Pending().empty());
}

TEST_F(NotificationManagerTest, SwitchingOffTakesEverythingBackAndLaterAbsencesScheduleNothing) {
    tries->SetTriesCount(3);
    GoAwayAndWait();
    ASSERT_FALSE(device.Pending().empty());
    // Start-up has already cancelled once, so the test compares with the count at this point
    // rather than with a fixed number.
    const int cancelled = device.CancelCount();

    manager->SetNotificationsEnabled(false);
    EXPECT_TRUE(device.Pending().empty());
    EXPECT_EQ(device.CancelCount(), cancelled + 1);
    EXPECT_FALSE(SaveManager::Preferences().notificationsEnabled);
    // Reads the stored text back as well, since the check above sees only the preferences in
    // memory.
    EXPECT_FALSE(
        Preferences::FromText(*harness.Store().Get(Preferences::PreferencesKey)).notificationsEnabled);

    ApplicationLifecycle::Current().NotifyForeground();
    GoAwayAndWait();
    EXPECT_TRUE(device.Pending().empty());

    manager->SetNotificationsEnabled(false); // the same value changes nothing
    ApplicationLifecycle::Current().NotifyForeground();
    manager->SetNotificationsEnabled(true);
    GoAwayAndWait();
    EXPECT_EQ(device.Pending().size(), 4u);
}

// Uses no fixture, because a started game would already have set the manager whose absence is
// tested. The recorder is installed all the same, to show that nothing reaches it.
TEST(NotificationsTest, SendingBeforeInitOnlyWarns) {
    RecordingNotificationService device;
    INotificationService::SetCurrent(&device);
    Notifications::ResetForTests();
    engine::core::LogCapture log;
    Notifications::SendNotification("t", "x", std::chrono::system_clock::now(), 5);
    EXPECT_TRUE(device.Pending().empty());
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning,
                             "Tried to send notification while notification manager was not set."));
    // The recorder is a local variable, so it must stop being current before the test returns.
    INotificationService::SetCurrent(nullptr);
}

} // namespace
