#pragma once
// The level scene's music (by world and row) and the cues of the level flow: retry, revive, extra
// time, wins and stars.

#include "game/audio/cues/AudioObserver.h"
#include "game/level/flow/InGameManager.h"

class GameAudioObserver final : public AudioObserver<InGameManager> {
protected:
    void StartObserving() override;
};
