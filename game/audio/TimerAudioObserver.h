#pragma once
// The level timer drives the hurry in the music and sounds its end.

#include "game/audio/cues/AudioObserver.h"
#include "game/level/timer/LevelTimer.h"

class TimerAudioObserver final : public AudioObserver<LevelTimer> {
protected:
    void StartObserving() override;
};
