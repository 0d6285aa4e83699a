#pragma once
// The bomb's charge and explosion, both called by its animations.

#include "game/audio/AudioObserver.h"
#include "game/characters/bombs/BombAnimator.h"

class BombAudioObserver final : public AudioObserver<BombAnimator> {
protected:
    void StartObserving() override;
};
