/*
 * Counts the tries and runs the countdown that gives them back. Changes of the count go through
 * SetTriesCount, which turns the countdown on below the maximum and off at or above it, while
 * Update runs it down frame by frame. Init has to come first, since until then the maximum is 0
 * and no countdown starts.
 */
#include "game/progress/TriesManager.h"

#include "engine/core/Time.h"
#include "game/progress/NoRevivesLeftException.h"

void TriesManager::Init(const TriesConfig& config) {
    _config = config;
    // The maximum and the restoration time must be set before SetTriesCount, which compares with
    // the one and starts the countdown from the other. A setting of 5 gives a maximum of 10.
    _maxTries = 2 * config.maxTries;
    _timeForRestoration = config.timeForRestoration;
    SetTriesCount(config.currentTries);
    // Must follow SetTriesCount: starting the countdown there resets it to the full time and would
    // wipe the stored remainder.
    SetTimeUntilRestoration(config.timeUntilRestoration);
    _freeTryRestorsLeft = config.freeTryRestorsLeft;
    _maxFreeTryRestors = config.maxFreeTryRestors;
}

void TriesManager::ConsumeTry() {
    if (_tries == 0) {
        throw NoRevivesLeftException();
    }
    SetTriesCount(_tries - 1);
    TryConsumed();
}

void TriesManager::AddTry(uint32_t count) {
    SetTriesCount(_tries + count);
}

bool TriesManager::ConsumeFreeRestor() {
    if (_freeTryRestorsLeft == 0) {
        return false;
    }
    --_freeTryRestorsLeft;
    FreeTryRestorsLeftChanged(_freeTryRestorsLeft);
    return true;
}

void TriesManager::ResetFreeRestors() {
    _freeTryRestorsLeft = _maxFreeTryRestors;
    FreeTryRestorsLeftChanged(_freeTryRestorsLeft);
}

void TriesManager::SetTriesCount(uint32_t value) {
    _tries = value;
    // With a maximum of 10, going from 10 to 9 starts a countdown; going from 9 to 8 leaves the
    // running one alone.
    if (value < _maxTries && !_restoring) {
        SetRestoring(true);
    }
    if (value >= _maxTries) {
        SetRestoring(false);
    }
    TriesCountChanged(_tries);
}

void TriesManager::SetTimeUntilRestoration(float value) {
    if (value == _timeUntilRestoration) {
        return;
    }
    _timeUntilRestoration = value;
    TimeUntilRestorationChanged(value);
}

void TriesManager::SetRestoring(bool value) {
    if (_restoring == value) {
        return;
    }
    _restoring = value;
    // Every restoration starts with a full countdown.
    _timeUntilRestoration = _timeForRestoration;
    RestoringChanged(value);
}

void TriesManager::Update() {
    if (!_restoring) {
        return;
    }
    // Real time: the countdown runs on while the game is frozen behind a window.
    const float dt = engine::core::Time::UnscaledDeltaTime();
    if (dt > LongestFrame) {
        return;
    }
    SetTimeUntilRestoration(_timeUntilRestoration - dt);
    if (_timeUntilRestoration < 0.0f) {
        SetTriesCount(_tries + 1);
        if (_tries < _maxTries) {
            SetTimeUntilRestoration(_timeForRestoration);
        } else {
            SetRestoring(false);
        }
    }
}
