#pragma once
// A dog's cues: its death, its bark and its footsteps (the last two called by its animations).

#include "game/audio/cues/AudioObserver.h"
#include "game/characters/dogs/DogController.h"

class DogAudioObserver final : public AudioObserver<DogController> {
protected:
    void StartObserving() override;
};
