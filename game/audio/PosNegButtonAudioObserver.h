#pragma once
// A yes/no button pair: each side's own cue when set, else the common click.

#include "game/audio/cues/AudioObserver.h"
#include "game/presentation/common/PosNegButton.h"

class PosNegButtonAudioObserver final : public AudioObserver<PosNegButton> {
public:
    engine::audio::AudioEventRef positiveOverrideEvent;
    engine::audio::AudioEventRef negativeOverrideEvent;

protected:
    void StartObserving() override;
};
