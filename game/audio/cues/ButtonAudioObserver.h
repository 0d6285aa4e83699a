#pragma once
// A button's click: its own cue when the scene gave it one the bank knows, else the common click.

#include "engine/ui/Button.h"
#include "game/audio/cues/AudioObserver.h"

class ButtonAudioObserver final : public AudioObserver<engine::ui::Button> {
public:
    engine::audio::AudioEventRef overrideEvent;

protected:
    void StartObserving() override;
};
