/*
 * Picks the cue anew at each click, so a later change of override or config counts; without a
 * button nothing is subscribed.
 */
#include "game/audio/cues/ButtonAudioObserver.h"

void ButtonAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->onClick.Subscribe([this] {
            PostEvent(engine::audio::AudioEngine::Current().IsValid(overrideEvent) ? overrideEvent
                                                                                   : Events().uiClick);
        });
    }
}
