/*
 * Plays the menu's start and stop cues and, in between, those for sliding, shown worlds and locks.
 */
#include "game/audio/MainMenuAudioObserver.h"

void MainMenuAudioObserver::StartObserving() {
    PostEvent(Events().startMainMenu);
    if (observable == nullptr) {
        return;
    }
    connections += observable->StartedAnimatingWorldTransition.Subscribe(
        [this](engine::input::SwipeDirection direction) {
            PostEvent(direction == engine::input::SwipeDirection::Right ? Events().uiArrowRight
                                                                        : Events().uiArrowLeft);
        });
    connections += observable->WorldChanged.Subscribe([this](int world) { WorldChanged(world); });
    connections += observable->LockDisappeared.Subscribe([this] { PostEvent(Events().uiLock); });
    // A world shown before the subscription raised no event here, so its cue is posted now; -1
    // means none yet.
    if (observable->currentWorld != -1) {
        WorldChanged(observable->currentWorld);
    }
}

void MainMenuAudioObserver::WorldChanged(int world) {
    // Worlds other than 0 and 1 are recorded but have no cue.
    currentWorld = world;
    if (world == 0) {
        PostEvent(Events().menuLvlFarm);
    } else if (world == 1) {
        PostEvent(Events().menuLvlVillage);
    }
}

void MainMenuAudioObserver::OnDestroy() {
    PostEvent(Events().stopMainMenu);
    AudioObserver::OnDestroy();
}
