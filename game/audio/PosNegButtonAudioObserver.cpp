/*
 * Posts a cue for each click on a button pair.
 */
#include "game/audio/PosNegButtonAudioObserver.h"

void PosNegButtonAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->Clicked.Subscribe([this](bool positive) {
            // true picks the positive side's override; if the chosen one isn't valid in the sound
            // engine, the common click plays.
            const auto& chosen = positive ? positiveOverrideEvent : negativeOverrideEvent;
            PostEvent(engine::audio::AudioEngine::Current().IsValid(chosen) ? chosen : Events().uiClick);
        });
    }
}
