/*
 * Posts a cue when the window opens and when it closes.
 */
#include "game/audio/MenuWindowAudioObserver.h"

void MenuWindowAudioObserver::StartObserving() {
    if (observable == nullptr) {
        return;
    }
    connections += observable->Opened.Subscribe([this] {
        // The flag and the override are read at each opening, so values set after StartObserving
        // still count. An override that isn't valid in the sound engine falls back to the common
        // cue.
        if (!ignoreOpen) {
            PostEvent(engine::audio::AudioEngine::Current().IsValid(overrideOpenEvent) ? overrideOpenEvent
                                                                                       : Events().uiOpen);
        }
    });
    connections += observable->Closed.Subscribe([this] {
        if (!ignoreClose) {
            PostEvent(engine::audio::AudioEngine::Current().IsValid(overrideCloseEvent) ? overrideCloseEvent
                                                                                        : Events().uiClose);
        }
    });
}
