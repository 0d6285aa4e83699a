/*
 * Passes notifications on to the platform's current service, behind one process-wide flag. Until
 * Init has registered the channel, sending only logs a warning and cancelling does nothing.
 */
#include "game/services/Notifications.h"

#include "engine/core/Log.h"
#include "engine/platform/INotificationService.h"

#include <chrono>
#include <ctime>

using engine::platform::INotificationService;

namespace {
// The fire time as the log shows it: local date and time to the second.
std::string Describe(engine::platform::IClock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // The _r form fills the caller's struct instead of a shared static one.
    localtime_r(&seconds, &local);
    char text[32];
    // The text takes 19 characters and a terminator, so 32 bytes are enough for a four-digit year.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
} // namespace

void Notifications::Init() {
    // The flag is set after this call, so if registering throws, sending stays off.
    INotificationService::Current().RegisterChannel(
        {ChannelId, ChannelName, ChannelImportance, ChannelDescription});
    _initialized = true;
}

void Notifications::SendNotification(const std::string& title, const std::string& text,
                                     engine::platform::IClock::TimePoint fireTime, std::optional<int> id) {
    if (!_initialized) {
        engine::core::Log::Warning("Tried to send notification while notification manager was not set.");
        return;
    }
    INotificationService::Current().Schedule(ChannelId, {title, text, fireTime, id});
    engine::core::Log::Info("Scheduled notification: " + title + ";" + text + ";" + Describe(fireTime));
}

void Notifications::CancelNotifications() {
    if (_initialized) {
        INotificationService::Current().CancelAll();
    }
}
