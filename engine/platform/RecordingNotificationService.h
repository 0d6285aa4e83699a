#pragma once
// Notifications kept in memory instead of reaching the device: tests read what would be on the
// device now, and how often everything was taken back.

#include "engine/platform/INotificationService.h"

#include <vector>

namespace engine::platform {

class RecordingNotificationService final : public INotificationService {
public:
    struct Scheduled {
        std::string channelId;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const std::string& channelId, const LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // In scheduling order; a replaced id keeps its place.
    const std::vector<Scheduled>& Pending() const { return _pending; }
    const Scheduled* Find(int id) const;
    int CancelCount() const { return _cancelCount; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _pending;
    int _cancelCount = 0;
    int _nextId = 1;
};

} // namespace engine::platform
