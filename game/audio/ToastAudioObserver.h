#pragma once
// A toast shown: a bright cue for information, a dull one for an error.

#include "game/audio/cues/AudioObserver.h"
#include "game/presentation/common/ToastManager.h"

class ToastAudioObserver final : public AudioObserver<ToastManager> {
protected:
    void StartObserving() override;
};
