#pragma once
// A bush that is blown up rustles from where it stood.

#include "game/audio/cues/AudioObserver.h"
#include "game/level/contents/Bush.h"

class BushAudioObserver final : public AudioObserver<Bush> {
protected:
    void StartObserving() override;
};
