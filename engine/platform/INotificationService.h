#pragma once
// The device's local notifications: a channel to post on, notifications scheduled for a moment (also
// while the game is closed), and one call that takes back everything the game scheduled or showed.

#include "engine/platform/IClock.h"

#include <optional>
#include <string>

namespace engine::platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    // The platform's scale; 3 is its default.
    int importance = 3;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string text;
    IClock::TimePoint fireTime;
    // Without one the service picks an id no other scheduled notification has.
    std::optional<int> id;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces a scheduled notification with the same id. Returns the id used.
    virtual int Schedule(const std::string& channelId, const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    // The run's service: a recording one until the application puts the device's own in.
    static INotificationService& Current();
    // The caller keeps `service` alive while it is current; nullptr goes back to the recording one.
    static void SetCurrent(INotificationService* service);
};

} // namespace engine::platform
