#pragma once
// A toggle pressed: the cue of the state it is about to take.

#include "engine/ui/Toggle.h"
#include "game/audio/cues/AudioObserver.h"

class ToggleAudioObserver final : public AudioObserver<engine::ui::Toggle> {
public:
    engine::audio::AudioEventRef overrideOnEvent;
    engine::audio::AudioEventRef overrideOffEvent;

protected:
    void StartObserving() override;
};
