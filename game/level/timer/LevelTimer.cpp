/*
 * Counts the level's time down and passes each change on to listeners, the display and the stars.
 * Init has to come first, as Step does nothing without the times. Step raises Expired before it
 * updates the display, so time restored by a handler shows in the same step.
 */
#include "game/level/timer/LevelTimer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"

#include <algorithm>
#include <cmath>

void LevelTimer::Init(const LevelTimes& levelConfig, TimerUI* ui, TimerStarsController* stars) {
    _levelConfig = levelConfig;
    _timeRestorePercent = levelConfig.timeRestorePercent;
    // Needs the times stored above, since the share it raises is divided by the whole time.
    SetTimeLeft(levelConfig.timeFor1Star);
    _timerUI = ui;
    if (ui != nullptr) {
        ui->SetTimeInSeconds(static_cast<int64_t>(std::ceil(levelConfig.timeFor1Star)));
    }
    _starsUI = stars;
    if (stars != nullptr) {
        stars->Reset();
    }
    _starsLimited = false;
    _running = true;
}

void LevelTimer::RestoreTime() {
    // With 45 s in all and a share of 0.333, 20 s becomes about 35 s, while 40 s is capped at 45
    // s.
    SetTimeLeft(_timeLeft + WholeTime() * _timeRestorePercent);
    if (_timeLeft > WholeTime()) {
        SetTimeLeft(WholeTime());
    }
}

void LevelTimer::SetTimeLeft(float value) {
    _timeLeft = value;
    const float whole = WholeTime();
    TimePercentLeftChanged.Raise(whole > 0.0f ? value / whole : 0.0f);
}

float LevelTimer::TimePassed() const {
    return WholeTime() - _timeLeft;
}

void LevelTimer::FixedUpdate() {
    Step(engine::core::Time::FixedDeltaTime());
}

void LevelTimer::Step(float dt) {
    if (!_running || !_levelConfig) {
        return;
    }
    SetTimeLeft(_timeLeft - dt);
    // Landing exactly on zero does not expire yet; the next step does.
    if (_timeLeft < 0.0f) {
        SetTimeLeft(0.0f);
        // Off before raising: a handler may restore and resume, which must not be undone here.
        _running = false;
        Expired.Raise();
    }
    const float whole = WholeTime();
    if (TimerUI* ui = _timerUI.Get()) {
        if (auto* animator = ui->GetComponent<engine::anim::Animator>()) {
            animator->SetBool(FlickingParameter, whole > 0.0f && _timeLeft / whole < 0.1f);
        }
    }
    ShowStars();
    if (TimerUI* ui = _timerUI.Get()) {
        // Rounded up, so 0.2 s left still shows as 1.
        ui->SetTimeInSeconds(static_cast<int64_t>(std::ceil(_timeLeft)));
    }
}

void LevelTimer::ShowStars() {
    TimerStarsController* stars = _starsUI.Get();
    if (stars == nullptr) {
        return;
    }
    const float t1 = _levelConfig->timeFor1Star;
    const float t2 = _levelConfig->timeFor2Stars;
    const float t3 = _levelConfig->timeFor3Stars;
    const float left = _timeLeft;
    const float passed = t1 - left;
    // With star times of 45, 40 and 35 s, star 3 drains over the first 35 s, star 2 from 35 to 40
    // s and star 1 over the last 5 s. Outside its own stretch a fill goes above 1 or below 0.
    stars->SetStar1Fill(left / (t1 - t2));
    if (_starsLimited) {
        // With stars limited, star 2 drains over all of the first 40 s instead.
        stars->SetStar2Fill((t2 - passed) / t2);
        stars->SetStar3Fill(0.0f);
    } else {
        stars->SetStar2Fill((t2 - passed) / (t2 - t3));
        stars->SetStar3Fill((t3 - passed) / t3);
    }
}
