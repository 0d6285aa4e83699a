/*
 * Checks that scheduled notifications are written to a file and that a systemd user timer is
 * started for each when session timers are in use. A fake launcher stores the command lines
 * instead of running them, so the tests compare arguments and start no process. The fixture gives
 * each test an empty folder, and the schedule file in it is what a second service or the static
 * readers pick up later.
 */
#include "engine/platform/DesktopNotificationService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using engine::platform::DesktopNotificationService;
using engine::platform::IProcessLauncher;

namespace {

class RecordingLauncher final : public IProcessLauncher {
public:
    int Run(const std::vector<std::string>& argv) override {
        runs.push_back(argv);
        // Every command seems to succeed, so the tests cover only the path where the launcher
        // reports zero.
        return 0;
    }
    std::vector<std::vector<std::string>> runs;
};

class DesktopNotifications : public ::testing::Test {
protected:
    DesktopNotifications() {
        // The process id keeps test processes running side by side out of each other's folder;
        // clearing it first drops what a crashed run with the same id left behind.
        folder = std::filesystem::temp_directory_path() / ("notify-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        settings.scheduleFile = folder / "notifications.json";
        settings.executable = "/opt/game/bristle-dash";
        settings.profileDir = folder;
    }
    ~DesktopNotifications() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    DesktopNotificationService::Settings settings;
    // Services hold a pointer to this, which stays valid because they are locals of the test body
    // and die before the fixture.
    RecordingLauncher launcher;
};

TEST_F(DesktopNotifications, EachScheduleIsKeptAndHandedToTheSessionTimerAsArguments) {
    DesktopNotificationService service(settings, &launcher);
    ASSERT_TRUE(service.HandsToSessionTimer());
    service.RegisterChannel({"main", "Main", 3, "Generic"});
    const auto fire = std::chrono::system_clock::now() + std::chrono::seconds(800);
    // A title that would mean something to a shell stays one argument that nobody runs.
    EXPECT_EQ(service.Schedule("main", {"Back; rm -rf ~", "All tries", fire, 1000}), 1000);

    // ASSERT rather than EXPECT, since the next line indexes the list and must not run when it is
    // empty.
    ASSERT_EQ(launcher.runs.size(), 1u);
    const std::vector<std::string>& run = launcher.runs[0];
    EXPECT_EQ(run[0], "systemd-run");
    EXPECT_NE(std::find(run.begin(), run.end(), "--unit=bristle-dash-notification-1000"), run.end());
    const auto active = std::find_if(run.begin(), run.end(),
                                     [](const std::string& a) { return a.rfind("--on-active=", 0) == 0; });
    ASSERT_NE(active, run.end());
    // Skips the 12 characters of "--on-active=" to reach the number.
    const int seconds = std::stoi(active->substr(12));
    // The delay is counted from when the service computes it, slightly after fire was set, so 800
    // may come out a little lower once cut to whole seconds.
    EXPECT_GE(seconds, 798);
    EXPECT_LE(seconds, 800);
    // The last five arguments are the command the timer will run: it carries only the id and the
    // profile folder, from which the texts can be looked up.
    EXPECT_EQ(std::vector<std::string>(run.end() - 5, run.end()),
              (std::vector<std::string>{"/opt/game/bristle-dash", "--show-notification", "1000", "--profile",
                                        folder.string()}));
    for (const std::string& arg : run) {
        EXPECT_EQ(arg.find("rm -rf"), std::string::npos) << "the texts stay in the schedule file";
    }

    const auto kept = DesktopNotificationService::ReadSchedule(settings.scheduleFile);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].title, "Back; rm -rf ~");
    EXPECT_EQ(kept[0].channelId, "main");
}

TEST_F(DesktopNotifications, ReplacingAnIdStopsItsTimerFirstAndCancelStopsThemAll) {
    DesktopNotificationService service(settings, &launcher);
    const auto fire = std::chrono::system_clock::now() + std::chrono::hours(1);
    service.Schedule("main", {"a", "b", fire, 1001});
    service.Schedule("main", {"c", "d", fire, 1001});
    // The first schedule gives one start; the second gives a stop and then a start, which makes
    // three. The stop has to come first because the unit name is built from the id and is the same
    // for both.
    ASSERT_EQ(launcher.runs.size(), 3u);
    EXPECT_EQ(launcher.runs[1], (std::vector<std::string>{"systemctl", "--user", "stop",
                                                          "bristle-dash-notification-1001.timer"}));
    ASSERT_EQ(service.Entries().size(), 1u);
    EXPECT_EQ(service.Entries()[0].title, "c");

    service.CancelAll();
    // One wildcard command covers all the timers, whatever their number.
    EXPECT_EQ(launcher.runs.back(),
              (std::vector<std::string>{"systemctl", "--user", "stop", "bristle-dash-notification-*.timer"}));
    EXPECT_TRUE(DesktopNotificationService::ReadSchedule(settings.scheduleFile).empty());
    const size_t runs = launcher.runs.size();
    service.CancelAll(); // nothing left: no command
    EXPECT_EQ(launcher.runs.size(), runs);
}

TEST_F(DesktopNotifications, WithoutASessionTimerTheScheduleIsStillKeptAndSurvivesARestart) {
    settings.useSessionTimer = false;
    {
        DesktopNotificationService service(settings, &launcher);
        EXPECT_FALSE(service.HandsToSessionTimer());
        // No id is given here, so the service picks one; both entries must survive side by side,
        // and the check after the restart confirms their ids differ.
        service.Schedule("main", {"a", "b", std::chrono::system_clock::now(), {}});
        service.Schedule("main", {"c", "d", std::chrono::system_clock::now(), {}});
        EXPECT_TRUE(launcher.runs.empty());
    }
    // Built from the same settings after the first service is gone, so its entries can only have
    // come from the file.
    DesktopNotificationService again(settings, &launcher);
    ASSERT_EQ(again.Entries().size(), 2u);
    EXPECT_NE(again.Entries()[0].id, again.Entries()[1].id);
}

TEST_F(DesktopNotifications, AnUnreadableScheduleGivesNothingAndShowingAMissingIdFails) {
    // Opening a file for writing does not create its folder, and no service has scheduled anything
    // here that would have.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the broken text is on disk
    // before it is read.
    std::ofstream(settings.scheduleFile) << "{not json";
    EXPECT_TRUE(DesktopNotificationService::ReadSchedule(settings.scheduleFile).empty());
    EXPECT_FALSE(DesktopNotificationService::ShowScheduled(settings.scheduleFile, 1000));
}

} // namespace
