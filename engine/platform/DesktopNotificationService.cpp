/*
 * Keeps the pending notifications in memory, mirrors them to a JSON file after each change and
 * asks systemd for one timer per entry. The timer's command line carries only an id and the
 * profile folder; the process it starts reads the title and text back from the file through
 * ShowScheduled. The file therefore has to be written before the timer is made, and the id is what
 * ties list, file and unit name together. Entries stay listed after their moment has passed, until
 * they are replaced or cancelled.
 */
#include "engine/platform/DesktopNotificationService.h"

#include "engine/core/Log.h"
#include "engine/platform/NotificationSlots.h"
#include "engine/platform/ProcessLauncher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <libnotify/notify.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace engine::platform {

namespace {

constexpr const char* AppName = "Bristle Dash";
// Shared by UnitName and the pattern in CancelAll: id 7 gives "bristle-dash-notification-7", which
// "bristle-dash-notification-*.timer" matches. Timers made under another prefix would no longer be
// found.
constexpr const char* UnitPrefix = "bristle-dash-notification-";

ProcessLauncher& SystemLauncher() {
    static ProcessLauncher launcher;
    return launcher;
}

// Written beside the target and renamed over it, so a crash leaves the old schedule or the new one.
void WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        FILE* out = std::fopen(temporary.c_str(), "wb");
        if (out == nullptr) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
        // The checks stop at the first failure, so fsync runs only once the whole text has left
        // the stdio buffer. Syncing before the rename keeps the final name from pointing at data
        // that a power loss could still drop.
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                             std::fflush(out) == 0 && fsync(fileno(out)) == 0;
        std::fclose(out);
        if (!written) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, file);
}

int64_t SecondsSinceEpoch(IClock::TimePoint moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

} // namespace

DesktopNotificationService::DesktopNotificationService(Settings settings, IProcessLauncher* launcher)
    : _settings(std::move(settings)), _launcher(launcher != nullptr ? launcher : &SystemLauncher()) {
    // Loading an earlier run's entries makes their ids count as taken, and lets Schedule stop a
    // timer that run left behind.
    _entries = ReadSchedule(_settings.scheduleFile);
    // A launcher passed in skips the probe of the session, so the setting alone then decides.
    _timer = _settings.useSessionTimer && (launcher != nullptr || SessionTimerAvailable());
}

DesktopNotificationService::~DesktopNotificationService() = default;

std::string DesktopNotificationService::UnitName(int id) {
    return UnitPrefix + std::to_string(id);
}

bool DesktopNotificationService::SessionTimerAvailable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as no timer instead of
    // throwing.
    return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", error) &&
           ProcessLauncher::OnPath("systemd-run") && ProcessLauncher::OnPath("systemctl");
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    notification_slots::Upsert(_channels, channel, [](const NotificationChannel& c) { return c.id; });
    // Static, so the message appears once per process, not once per service.
    static bool told = false;
    if (!_timer && !told) {
        told = true;
        core::Log::Info("No session timer for notifications: the schedule is kept in " +
                        _settings.scheduleFile.string() + " and not shown while the game is closed.");
    }
}

int DesktopNotificationService::Schedule(const std::string& channelId,
                                         const LocalNotification& notification) {
    // _nextId starts at 1 again in each run, so a candidate is compared with the entries,
    // including those loaded from the file.
    const int id = notification_slots::PickId(notification.id, _nextId, [this](int taken) {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == taken; });
    });
    const Entry entry{id, channelId, notification.title, notification.text,
                      SecondsSinceEpoch(notification.fireTime)};
    const bool replacing = notification_slots::Upsert(_entries, entry, [](const Entry& e) { return e.id; });
    try {
        // If the file cannot be written no timer is made, since the process it starts would not
        // find the entry there.
        Save();
    } catch (const std::exception& failure) {
        core::Log::Error(std::string("Notifications cannot be kept: ") + failure.what());
        return id;
    }
    if (_timer) {
        if (replacing) {
            // systemd-run refuses a unit name that is still in use, so the old timer goes first.
            _launcher->Run({"systemctl", "--user", "stop", UnitName(id) + ".timer"});
        }
        const int64_t now = SecondsSinceEpoch(std::chrono::system_clock::now());
        // A fire time 90 seconds ahead gives 90; one 10 seconds ago gives -10, raised to 1, so a
        // late notification still appears almost at once.
        const int64_t delay = std::max<int64_t>(1, entry.fireTimeSeconds - now);
        // --collect unloads the unit even after a failed run, which frees its name. AccuracySec
        // narrows systemd's default window of a minute. What follows "--" belongs to the game and
        // is not read as an option of systemd-run.
        const int status =
            _launcher->Run({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(id),
                            "--on-active=" + std::to_string(delay), "--timer-property=AccuracySec=1s", "--",
                            _settings.executable.string(), "--show-notification", std::to_string(id),
                            "--profile", _settings.profileDir.string()});
        // Covers both a refusal by systemd-run and -1 from a launcher that could not start it. The
        // entry stays in the file either way.
        if (status != 0) {
            core::Log::Warning("The session timer refused notification " + std::to_string(id) + " (status " +
                               std::to_string(status) + ").");
        }
    }
    return id;
}

void DesktopNotificationService::CancelAll() {
    // Noted before the list is cleared, so systemctl is not run when there was nothing to cancel.
    const bool hadEntries = !_entries.empty();
    _entries.clear();
    try {
        Save();
    } catch (const std::exception& failure) {
        core::Log::Error(std::string("Notifications cannot be kept: ") + failure.what());
    }
    if (_timer && hadEntries) {
        // No shell expands the asterisk; systemctl matches the pattern itself against the loaded
        // units.
        _launcher->Run({"systemctl", "--user", "stop", std::string(UnitPrefix) + "*.timer"});
    }
}

void DesktopNotificationService::Save() const {
    nlohmann::json channels = nlohmann::json::array();
    for (const NotificationChannel& c : _channels) {
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const Entry& e : _entries) {
        entries.push_back({{"id", e.id},
                           {"channel", e.channelId},
                           {"title", e.title},
                           {"text", e.text},
                           {"fireTime", e.fireTimeSeconds}});
    }
    const nlohmann::json document{{"channels", channels}, {"notifications", entries}};
    // Text that is not valid UTF-8 would make dump throw; with the replace handler the bad bytes
    // become replacement characters and the schedule is still saved.
    WriteAtomically(_settings.scheduleFile,
                    document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<DesktopNotificationService::Entry>
DesktopNotificationService::ReadSchedule(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    std::ifstream in(file);
    // A file that cannot be opened, as before the first save, gives an empty list without a log
    // line.
    if (!in) {
        return entries;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(in);
        for (const nlohmann::json& item : document.at("notifications")) {
            // A missing channel becomes empty text, while a missing id, title, text or fireTime
            // throws and ends the reading.
            entries.push_back({item.at("id").get<int>(), item.value("channel", std::string()),
                               item.at("title").get<std::string>(), item.at("text").get<std::string>(),
                               item.at("fireTime").get<int64_t>()});
        }
    } catch (const std::exception& failure) {
        core::Log::Warning("The notification schedule " + file.string() +
                           " is unreadable: " + failure.what());
        // Drops the entries read before the failure too, so callers get the whole schedule or
        // nothing.
        entries.clear();
    }
    return entries;
}

bool DesktopNotificationService::ShowScheduled(const std::filesystem::path& scheduleFile, int id) {
    const std::vector<Entry> entries = ReadSchedule(scheduleFile);
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    if (entry == entries.end()) {
        core::Log::Warning("Notification " + std::to_string(id) + " is no longer scheduled.");
        return false;
    }
    if (!notify_init(AppName)) {
        core::Log::Error("The desktop's notification service cannot be reached.");
        return false;
    }
    NotifyNotification* shown = notify_notification_new(entry->title.c_str(), entry->text.c_str(), nullptr);
    if (!entry->channelId.empty()) {
        notify_notification_set_category(shown, entry->channelId.c_str());
    }
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error) != FALSE;
    if (!ok) {
        core::Log::Error(std::string("The notification could not be shown: ") +
                         (error != nullptr ? error->message : "unknown error"));
        if (error != nullptr) {
            g_error_free(error);
        }
    }
    // The notification is this function's own reference, released before the library is shut down,
    // whether or not it was shown.
    g_object_unref(G_OBJECT(shown));
    notify_uninit();
    return ok;
}

} // namespace engine::platform
