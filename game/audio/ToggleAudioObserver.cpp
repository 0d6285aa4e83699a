/*
 * Posts an on or off cue when the toggle is pressed.
 */
#include "game/audio/ToggleAudioObserver.h"

void ToggleAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->PointerPressed.Subscribe([this] {
            // IsOn() is still the old state at the press, so a toggle that is off counts as
            // turning on.
            const bool turningOn = !observable->IsOn();
            const auto& chosen = turningOn ? overrideOnEvent : overrideOffEvent;
            const auto& common = turningOn ? Events().uiSwitchOn : Events().uiSwitchOff;
            PostEvent(engine::audio::AudioEngine::Current().IsValid(chosen) ? chosen : common);
        });
    }
}
