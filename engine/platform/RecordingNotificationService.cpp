/*
 * Records channels and notifications in vectors and also holds the process-wide choice of
 * notification service. Until SetCurrent is given a service, Current hands out a recording
 * fallback, so callers need no null check. Registering and scheduling both go through the shared
 * slot rules.
 */
#include "engine/platform/RecordingNotificationService.h"

#include "engine/platform/NotificationSlots.h"

#include <algorithm>

namespace engine::platform {

namespace {
RecordingNotificationService g_fallback;
INotificationService* g_current = nullptr;
} // namespace

INotificationService& INotificationService::Current() {
    return g_current != nullptr ? *g_current : g_fallback;
}

void INotificationService::SetCurrent(INotificationService* service) {
    // The pointer is not owned: the service must outlive its time as current, and null brings back
    // the fallback.
    g_current = service;
}

void RecordingNotificationService::RegisterChannel(const NotificationChannel& channel) {
    notification_slots::Upsert(_channels, channel, [](const NotificationChannel& c) { return c.id; });
}

int RecordingNotificationService::Schedule(const std::string& channelId,
                                           const LocalNotification& notification) {
    // With ids 1 and 2 pending and _nextId at 1, a notification without an id gets 3 and _nextId
    // becomes 4.
    const int id = notification_slots::PickId(notification.id, _nextId,
                                              [this](int taken) { return Find(taken) != nullptr; });
    Scheduled entry{channelId, notification};
    // The stored copy must carry the chosen id, because both Upsert and Find match on it.
    entry.notification.id = id;
    notification_slots::Upsert(_pending, std::move(entry),
                               [](const Scheduled& s) { return s.notification.id; });
    return id;
}

void RecordingNotificationService::CancelAll() {
    _pending.clear();
    ++_cancelCount;
}

const RecordingNotificationService::Scheduled* RecordingNotificationService::Find(int id) const {
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [&](const Scheduled& s) { return s.notification.id == id; });
    return found != _pending.end() ? &*found : nullptr;
}

} // namespace engine::platform
