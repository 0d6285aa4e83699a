#pragma once
// The level's countdown, run in physics steps so that it stops with the game when it is frozen. It
// drives the time display and the star icons, flickers the display in the last tenth of the time and
// says once when the time has run out.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "game/level/timer/LevelTimes.h"

#include <optional>

class TimerUI;
class TimerStarsController;

class LevelTimer final : public engine::core::Component {
public:
    static constexpr const char* FlickingParameter = "flicking";

    engine::core::Event<> Expired;
    // Time left / T1 on every change of the time left.
    engine::core::Event<float> TimePercentLeftChanged;

    void Init(const LevelTimes& levelConfig, TimerUI* ui, TimerStarsController* stars);
    void Stop() { _running = false; }
    void Resume() { _running = true; }
    void RestoreTime();
    void LimitStars() { _starsLimited = true; }

    float TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(float value);
    float TimePassed() const;
    bool IsRunning() const { return _running; }
    bool StarsLimited() const { return _starsLimited; }

    // One step of `dt` seconds, as FixedUpdate runs it.
    void Step(float dt);

protected:
    void FixedUpdate() override;

private:
    float WholeTime() const { return _levelConfig ? _levelConfig->timeFor1Star : 0.0f; }
    void ShowStars();

    engine::core::WeakRef<TimerUI> _timerUI;
    engine::core::WeakRef<TimerStarsController> _starsUI;
    // Only the times are read; a copy keeps the timer independent of who owns the level list.
    std::optional<LevelTimes> _levelConfig;
    bool _starsLimited = false;
    float _timeRestorePercent = 0.0f;
    float _timeLeft = 0.0f;
    bool _running = false;
};
