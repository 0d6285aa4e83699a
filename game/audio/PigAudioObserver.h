#pragma once
// The pig's cues: death (and the farmer's catch), the key, a bomb planted, starting and stopping, a
// hit and its footsteps.

#include "game/audio/cues/AudioObserver.h"
#include "game/characters/pig/PigController.h"

class PigAudioObserver final : public AudioObserver<PigController> {
protected:
    void StartObserving() override;
};
