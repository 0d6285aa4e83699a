/*
 * Schedules local notifications when the game goes to the background and cancels them when it
 * comes back. Awake hooks both lifecycle events; WentToBackground asks the progress callbacks
 * whether there is a reason to remind, then calls the two schedule methods. These send through
 * Notifications, which drops everything until Init or SetNotificationsEnabled has set it up.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/text/Format.h"
#include "game/presentation/localisation/Localization.h"
#include "game/services/Notifications.h"

#include <chrono>
#include <exception>

using engine::async::Task;
using engine::platform::ApplicationLifecycle;

namespace {
engine::platform::IClock::TimePoint SecondsFromNow(double seconds) {
    // The clock counts whole ticks, so fractional seconds need an explicit cast, which cuts off
    // whatever is smaller than a tick.
    return engine::platform::Clock::Current().Now() +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::duration<double>(seconds));
}
} // namespace

void NotificationManager::Awake() {
    Register();
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    // Nobody awaits this task, so WentToBackground has to deal with a failed progress read itself.
    _wentToBackground = lifecycle.WentToBackground.Subscribe([this] { WentToBackground().Forget(); });
    _cameBack = lifecycle.CameBack.Subscribe([this] { CancelNotifications(); });
}

void NotificationManager::OnDestroy() {
    // Both handlers capture this, so they must be cut before the object is gone.
    _wentToBackground.Disconnect();
    _cameBack.Disconnect();
    Forget();
}

bool NotificationManager::NotificationsEnabled() const {
    // Calling an empty std::function throws, so a missing source is tested first and counts as
    // switched off.
    return _progress.enabled && _progress.enabled();
}

void NotificationManager::Init() {
    _initialized = true;
    if (NotificationsEnabled()) {
        // Must come before the cancel, which does nothing while Notifications is not set up.
        Notifications::Init();
        CancelNotifications();
    }
}

void NotificationManager::SetNotificationsEnabled(bool value) {
    if (value == NotificationsEnabled()) {
        return;
    }
    if (value) {
        Notifications::Init();
    } else {
        CancelNotifications();
    }
    if (_progress.setEnabled) {
        _progress.setEnabled(value);
    }
}

void NotificationManager::CancelNotifications() {
    Notifications::CancelNotifications();
}

Task<> NotificationManager::WentToBackground() {
    if (!NotificationsEnabled() || !_progress.everythingDone) {
        co_return;
    }
    // The component may be destroyed while the saves are read. The weak reference is checked after
    // the wait, before a member is touched again.
    engine::core::WeakRef<NotificationManager> self(this);
    bool everythingDone = false;
    try {
        everythingDone = co_await _progress.everythingDone();
    } catch (const std::exception& failure) {
        // Without an answer it is unknown whether anything is left to play for, so nothing is
        // scheduled.
        engine::core::Log::Error(std::string("Notifications not scheduled: ") + failure.what());
        co_return;
    }
    if (!self) {
        co_return;
    }
    if (everythingDone) {
        co_return;
    }
    ScheduleTriesNotification();
    ScheduleNotPlayedNotification();
}

void NotificationManager::ScheduleTriesNotification() {
    const std::optional<double> seconds =
        _progress.secondsUntilAllTries ? _progress.secondsUntilAllTries() : std::nullopt;
    if (!seconds) {
        return;
    }
    const Localization& texts = Localization::Instance();
    Notifications::SendNotification(texts.Get(_triesNotificationTitleKey),
                                    texts.Get(_triesNotificationTextKey), SecondsFromNow(*seconds),
                                    _triesNotificationID);
}

void NotificationManager::ScheduleNotPlayedNotification() {
    const Localization& texts = Localization::Instance();
    // Each reminder has its own id, next to the 1000 of the tries. With the default 1440 minutes,
    // n = 2 fires after 1440 * 60 * 2 = 172800 seconds under id 1002.
    for (int n = 1; n <= 3; ++n) {
        const std::string title = texts.Get(engine::text::Format(_notPlayedNotificationTitleKey, {n}));
        const std::string text = texts.Get(engine::text::Format(_notPlayedNotificationTextKey, {n}));
        Notifications::SendNotification(
            title, text, SecondsFromNow(static_cast<double>(timeBetweenNotificationsInMinutes) * 60.0 * n),
            _triesNotificationID + n);
    }
}
