#include "game/services/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/text/Format.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/Notifications.h"

#include <chrono>
#include <exception>

using engine::async::Task;
using engine::platform::ApplicationLifecycle;

namespace {
engine::platform::IClock::TimePoint SecondsFromNow(double seconds) {
    return engine::platform::Clock::Current().Now() +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::duration<double>(seconds));
}
} // namespace

void NotificationManager::Awake() {
    Register();
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    _wentToBackground = lifecycle.WentToBackground.Subscribe([this] { WentToBackground().Forget(); });
    _cameBack = lifecycle.CameBack.Subscribe([this] { CancelNotifications(); });
}

void NotificationManager::OnDestroy() {
    _wentToBackground.Disconnect();
    _cameBack.Disconnect();
    Forget();
}

bool NotificationManager::NotificationsEnabled() const {
    return SaveManager::Preferences().notificationsEnabled;
}

void NotificationManager::Init() {
    _initialized = true;
    if (NotificationsEnabled()) {
        Notifications::Init();
        CancelNotifications();
    }
}

void NotificationManager::SetNotificationsEnabled(bool value) {
    Preferences& preferences = SaveManager::Preferences();
    if (value == preferences.notificationsEnabled) {
        return;
    }
    if (value) {
        Notifications::Init();
    } else {
        CancelNotifications();
    }
    preferences.SetNotificationsEnabled(value);
}

void NotificationManager::CancelNotifications() {
    Notifications::CancelNotifications();
}

Task<> NotificationManager::WentToBackground() {
    if (!NotificationsEnabled() || SaveManager::I() == nullptr) {
        co_return;
    }
    engine::core::WeakRef<NotificationManager> self(this);
    std::shared_ptr<std::vector<WorldSave>> worlds;
    try {
        worlds = co_await SaveManager::I()->GetWorldSaves();
    } catch (const std::exception& failure) {
        engine::core::Log::Error(std::string("Notifications not scheduled: ") + failure.what());
        co_return;
    }
    if (!self) {
        co_return;
    }
    bool everythingDone = worlds != nullptr;
    if (worlds != nullptr) {
        for (const WorldSave& world : *worlds) {
            for (const LevelSave& level : world.levelSaves) {
                everythingDone = everythingDone && level.normalStars == 3 && level.challangeStars == 3;
            }
        }
    }
    if (everythingDone) {
        co_return;
    }
    ScheduleTriesNotification();
    ScheduleNotPlayedNotification();
}

void NotificationManager::ScheduleTriesNotification() {
    const TriesManager* tries = TriesManager::I();
    if (tries == nullptr || tries->Tries() >= tries->MaxTries()) {
        return;
    }
    const double missingAfterNext = static_cast<double>(tries->MaxTries() - tries->Tries() - 1);
    const double seconds = static_cast<double>(tries->TimeUntilRestoration()) +
                           static_cast<double>(tries->TimeForRestoration()) * missingAfterNext;
    const Localization& texts = Localization::Instance();
    Notifications::SendNotification(texts.Get(_triesNotificationTitleKey),
                                    texts.Get(_triesNotificationTextKey), SecondsFromNow(seconds),
                                    _triesNotificationID);
}

void NotificationManager::ScheduleNotPlayedNotification() {
    const Localization& texts = Localization::Instance();
    for (int n = 1; n <= 3; ++n) {
        const std::string title = texts.Get(engine::text::Format(_notPlayedNotificationTitleKey, {n}));
        const std::string text = texts.Get(engine::text::Format(_notPlayedNotificationTextKey, {n}));
        Notifications::SendNotification(
            title, text, SecondsFromNow(static_cast<double>(timeBetweenNotificationsInMinutes) * 60.0 * n),
            _triesNotificationID + n);
    }
}
