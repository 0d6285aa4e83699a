#pragma once
// Lifetime play statistics: tries used and seconds played. The totals come from the save at every Init
// and go back into it at every save; time in the background does not count.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"

#include <cstdint>

class PlayerAnalyticsManager : public engine::core::Component,
                               public engine::core::StaticInstance<PlayerAnalyticsManager> {
public:
    // Reloads the totals from SaveManager::I() and restarts this run's stopwatch from 0.
    engine::async::Task<> Init();

    int32_t TriesUsed() const { return _triesUsed; }
    float PlayTime() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // This run's play, in real seconds of the engine's clock.
    double StopwatchSeconds() const;
    void StartStopwatch();
    void StopStopwatch();

    int32_t _triesUsed = 0;
    float _savedPlayTime = 0.0f;
    double _stopwatchElapsed = 0.0;
    double _stopwatchStartedAt = 0.0;
    bool _stopwatchRunning = false;
    bool _initialized = false;
    engine::core::ScopedConnection _tryConsumed;
    engine::core::ScopedConnection _wentToBackground;
    engine::core::ScopedConnection _cameBack;
};
