#include "engine/platform/RecordingNotificationService.h"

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
    g_current = service;
}

void RecordingNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
}

int RecordingNotificationService::Schedule(const std::string& channelId,
                                           const LocalNotification& notification) {
    int id = notification.id.value_or(0);
    if (!notification.id) {
        while (Find(_nextId) != nullptr) {
            ++_nextId;
        }
        id = _nextId++;
    }
    Scheduled entry{channelId, notification};
    entry.notification.id = id;
    auto same = std::find_if(_pending.begin(), _pending.end(),
                             [&](const Scheduled& s) { return s.notification.id == id; });
    if (same != _pending.end()) {
        *same = std::move(entry);
    } else {
        _pending.push_back(std::move(entry));
    }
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
