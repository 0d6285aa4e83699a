/*
 * Posts the same cue when the slider is pressed and when it is released.
 */
#include "game/audio/SliderAudioObserver.h"

void SliderAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->PointerPressed.Subscribe([this] { PostEvent(sliderEvent); });
        connections += observable->PointerReleased.Subscribe([this] { PostEvent(sliderEvent); });
    }
}
