/*
 * Feeds the timer's progress to the sound engine and posts the cue for its expiry.
 */
#include "game/audio/TimerAudioObserver.h"

void TimerAudioObserver::StartObserving() {
    if (observable == nullptr) {
        return;
    }
    // The parameter runs the other way from the time left: 1 gives 0, 0.25 gives 75 and 0 gives
    // 100.
    connections += observable->TimePercentLeftChanged.Subscribe([](float percentLeft) {
        engine::audio::AudioEngine::Current().SetRtpcValue(Events().levelTimerProgressRtpc,
                                                           (1.0f - percentLeft) * 100.0f);
    });
    connections += observable->Expired.Subscribe([this] { PostEvent(Events().timeOver); });
}
