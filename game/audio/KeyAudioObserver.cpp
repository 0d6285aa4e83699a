/*
 * Sets the distance parameters before posting the key's find cue.
 */
#include "game/audio/KeyAudioObserver.h"

void KeyAudioObserver::StartObserving() {
    recalculateDistanceEveryFrame = true;
    CalculateDistanceRTPC();
    PostEvent(Events().keyFind);
}
