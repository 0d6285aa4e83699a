#pragma once
// Local notifications on a desktop. The schedule is a JSON file in the profile folder; each entry is
// handed to the user's session timer (systemd --user), which runs the game again at the fire time to
// show it through the desktop's notification service (libnotify), so notifications appear while the
// game is closed. Without a session timer the schedule is still kept, and the log says so once.

#include "engine/platform/INotificationService.h"
#include "engine/platform/IProcessLauncher.h"

#include <filesystem>
#include <vector>

namespace engine::platform {

class DesktopNotificationService final : public INotificationService {
public:
    struct Settings {
        std::filesystem::path scheduleFile;
        // What the session timer runs: `executable --show-notification ID --profile profileDir`.
        std::filesystem::path executable;
        std::filesystem::path profileDir;
        // Off for headless runs, which must not leave timers behind on the machine.
        bool useSessionTimer = true;
    };

    struct Entry {
        int id = 0;
        std::string channelId;
        std::string title;
        std::string text;
        int64_t fireTimeSeconds = 0; // since the Unix epoch
    };

    // `launcher` (kept alive by the caller) runs the timer commands; nullptr uses the system's.
    explicit DesktopNotificationService(Settings settings, IProcessLauncher* launcher = nullptr);
    ~DesktopNotificationService() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const std::string& channelId, const LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool HandsToSessionTimer() const { return _timer; }

    // The name of the timer unit that shows `id`.
    static std::string UnitName(int id);
    // The entries of a schedule file; an unreadable file gives none (and a log line).
    static std::vector<Entry> ReadSchedule(const std::filesystem::path& file);
    // What the session timer runs: shows entry `id` of the schedule through the desktop's notification
    // service. False, with a log line, when the entry is gone or nothing could show it.
    static bool ShowScheduled(const std::filesystem::path& scheduleFile, int id);
    // A user session with a timer service: systemd's user manager is listening and systemd-run exists.
    static bool SessionTimerAvailable();

private:
    void Save() const;

    Settings _settings;
    IProcessLauncher* _launcher;
    std::vector<NotificationChannel> _channels;
    std::vector<Entry> _entries;
    bool _timer = false;
    int _nextId = 1;
};

} // namespace engine::platform
