#pragma once
// Local notifications: when the player leaves, one for the moment the tries are all back and three
// reminders one, two and three intervals later; when the player returns, all are taken back. Nothing
// is scheduled once every level has three stars in both variants, or with notifications switched off.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"

#include <functional>
#include <optional>

class NotificationManager : public engine::core::Component,
                            public engine::core::StaticInstance<NotificationManager> {
public:
    static constexpr int _triesNotificationID = 1000;
    static constexpr int _notPlayed1dNotificationID = 1001;
    static constexpr const char* _triesNotificationTitleKey = "str_notification_tries_restored_title";
    static constexpr const char* _triesNotificationTextKey = "str_notification_tries_restored_text";
    static constexpr const char* _notPlayedNotificationTitleKey = "str_notification_not_played_{0}d_title";
    static constexpr const char* _notPlayedNotificationTextKey = "str_notification_not_played_{0}d_text";

    // Minutes between the reminders; start-up takes it from the common configs.
    float timeBetweenNotificationsInMinutes = 1440.0f;

    // What the notifications read of the player's progress. The saves and tries include this
    // folder, so start-up hands them in; without a source nothing is switched on or scheduled.
    struct Progress {
        std::function<bool()> enabled;
        std::function<void(bool)> setEnabled;
        // Every level has three stars in both variants; throws when the saves cannot be read.
        std::function<engine::async::Task<bool>()> everythingDone;
        // Seconds until the last missing try is back; none while no try is missing.
        std::function<std::optional<double>()> secondsUntilAllTries;
    };
    void SetProgress(Progress progress) { _progress = std::move(progress); }

    bool NotificationsEnabled() const;
    void Init();
    bool Initialized() const { return _initialized; }
    void SetNotificationsEnabled(bool value);
    void CancelNotifications();
    void ScheduleTriesNotification();
    void ScheduleNotPlayedNotification();

    // What a move to the background does; public so tests can await it.
    engine::async::Task<> WentToBackground();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Progress _progress;
    bool _initialized = false;
    engine::core::ScopedConnection _wentToBackground;
    engine::core::ScopedConnection _cameBack;
};
