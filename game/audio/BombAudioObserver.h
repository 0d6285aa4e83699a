#pragma once
// The bomb's charge and explosion, both called by its animations.

#include "game/audio/cues/AudioObserver.h"
#include "game/characters/bombs/BombAnimator.h"

class BombAudioObserver final : public AudioObserver<BombAnimator> {
protected:
    void StartObserving() override;
};
