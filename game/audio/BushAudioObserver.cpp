/*
 * Posts the bush's cue when it is destroyed.
 */
#include "game/audio/BushAudioObserver.h"

void BushAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->Destroyed.Subscribe([this] {
            // Distances aren't kept current every frame here, so they are worked out just before
            // the cue.
            CalculateDistanceRTPC();
            PostEvent(Events().bushDestroyed);
        });
    }
}
