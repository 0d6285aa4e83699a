#pragma once
// A window opening and closing, each with its own cue or none, as the scene sets it.

#include "game/audio/cues/AudioObserver.h"
#include "game/presentation/common/MenuWindow.h"

class MenuWindowAudioObserver final : public AudioObserver<MenuWindow> {
public:
    bool ignoreOpen = false;
    engine::audio::AudioEventRef overrideOpenEvent;
    bool ignoreClose = false;
    engine::audio::AudioEventRef overrideCloseEvent;

protected:
    void StartObserving() override;
};
