#include "game/presentation/menu/MainMenuAudioObserver.h"

#include "engine/async/WaitUntil.h"
#include "game/audio/AudioManager.h"

void MainMenuAudioObserver::StartObserving() {
    StartRoutine(ObserveOnceTheSoundIsReady());
}

engine::async::Routine MainMenuAudioObserver::ObserveOnceTheSoundIsReady() {
    // The menu can be the first scene (a start straight into it, tests): its objects start before the
    // global manager has read the audio config, and every cue would be posted unset.
    co_await engine::async::WaitUntil([] {
        const AudioManager* audio = AudioManager::I();
        return audio != nullptr && audio->Initialized();
    });
    _started = true;
    PostEvent(Events().startMainMenu);
    if (observable == nullptr) {
        co_return;
    }
    connections += observable->StartedAnimatingWorldTransition.Subscribe(
        [this](engine::input::SwipeDirection direction) {
            PostEvent(direction == engine::input::SwipeDirection::Right ? Events().uiArrowRight
                                                                        : Events().uiArrowLeft);
        });
    connections += observable->WorldChanged.Subscribe([this](int world) { WorldChanged(world); });
    connections += observable->LockDisappeared.Subscribe([this] { PostEvent(Events().uiLock); });
    if (observable->currentWorld != -1) {
        WorldChanged(observable->currentWorld);
    }
}

void MainMenuAudioObserver::WorldChanged(int world) {
    currentWorld = world;
    if (world == 0) {
        PostEvent(Events().menuLvlFarm);
    } else if (world == 1) {
        PostEvent(Events().menuLvlVillage);
    }
}

void MainMenuAudioObserver::OnDestroy() {
    // A menu left before its music started has nothing to stop; at quit the sound has gone first.
    if (_started && AudioConfig::I() != nullptr) {
        PostEvent(Events().stopMainMenu);
    }
    AudioObserver::OnDestroy();
}
