#pragma once
// A slider taken and let go of.

#include "engine/ui/Slider.h"
#include "game/audio/cues/AudioObserver.h"

class SliderAudioObserver final : public AudioObserver<engine::ui::Slider> {
public:
    engine::audio::AudioEventRef sliderEvent;

protected:
    void StartObserving() override;
};
