/*
 * Adds this run's play time and consumed tries to the totals read from the save. Awake follows the
 * application's trips to the background, Init loads the totals and starts the stopwatch, and the
 * getters give the sums that a save writes back.
 */
#include "game/progress/PlayerAnalyticsManager.h"

#include "engine/core/Time.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"

#include <stdexcept>

using engine::core::Time;
using engine::platform::ApplicationLifecycle;

engine::async::Task<> PlayerAnalyticsManager::Init() {
    SaveManager* saves = SaveManager::I();
    if (saves == nullptr) {
        throw std::logic_error("Player statistics need the save manager");
    }
    const std::shared_ptr<Analytics> analytics = co_await saves->GetAnalytics();
    const Analytics totals = analytics ? *analytics : Analytics{};
    _savedPlayTime = totals.playTime;
    _triesUsed = totals.triesUsed;
    // Init runs again after every sign-in and sign-out; one subscription counts each try once.
    if (!_tryConsumed.Connected()) {
        // With no tries manager yet the connection stays empty, and the next Init tries again.
        if (TriesManager* tries = TriesManager::I(); tries != nullptr) {
            _tryConsumed = tries->TryConsumed.Subscribe([this] { ++_triesUsed; });
        }
    }
    // The elapsed time must go when the totals are reloaded. With 100 s saved and 20 s played, a
    // save stores 120; keeping the 20 after reading that back would give 140.
    _stopwatchElapsed = 0.0;
    _stopwatchRunning = false;
    _initialized = true;
    // Init may finish while the game is in the background (a save read that completes late).
    if (!ApplicationLifecycle::Current().IsInBackground()) {
        StartStopwatch();
    }
}

float PlayerAnalyticsManager::PlayTime() const {
    return _savedPlayTime + static_cast<float>(StopwatchSeconds());
}

void PlayerAnalyticsManager::Awake() {
    Register();
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    _wentToBackground = lifecycle.WentToBackground.Subscribe([this] { StopStopwatch(); });
    // Only a stopwatch that Init started runs again.
    _cameBack = lifecycle.CameBack.Subscribe([this] {
        if (_initialized) {
            StartStopwatch();
        }
    });
}

void PlayerAnalyticsManager::OnDestroy() {
    Forget();
}

// Finished stretches plus the running one: 30 s elapsed, started at 100 and now at 112 gives 42.
double PlayerAnalyticsManager::StopwatchSeconds() const {
    return _stopwatchElapsed + (_stopwatchRunning ? Time::UnscaledTime() - _stopwatchStartedAt : 0.0);
}

// A second start must not move the start mark, or the stretch already running would be lost.
void PlayerAnalyticsManager::StartStopwatch() {
    if (_stopwatchRunning) {
        return;
    }
    _stopwatchStartedAt = Time::UnscaledTime();
    _stopwatchRunning = true;
}

// Folds the running stretch into the elapsed time; without the check, a second stop would add it
// again.
void PlayerAnalyticsManager::StopStopwatch() {
    if (!_stopwatchRunning) {
        return;
    }
    _stopwatchElapsed += Time::UnscaledTime() - _stopwatchStartedAt;
    _stopwatchRunning = false;
}
