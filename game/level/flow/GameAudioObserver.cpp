/*
 * Turns the level flow's state and events into audio posts. The music is chosen once, from the
 * world number and the row, when observing starts; after that each subscription posts its own cue
 * as the flow raises its event.
 */
#include "game/level/flow/GameAudioObserver.h"

void GameAudioObserver::StartObserving() {
    if (observable == nullptr) {
        return;
    }
    const AudioConfig& events = Events();
    if (observable->levelConfigs.empty()) {
        // A level scene without a world: the farm's music, and the game waits paused.
        PostEvent(events.startLvlFarm);
        PostEvent(events.uiPause);
    } else if (observable->worldConfig.number == 1) {
        // Worlds other than 1 and 2 post no music here.
        PostEvent(observable->isChallenge ? events.startLvlFarmHard : events.startLvlFarm);
    } else if (observable->worldConfig.number == 2) {
        PostEvent(observable->isChallenge ? events.startLvlVillageHard : events.startLvlVillage);
    }
    // The handlers ask for Events() when they fire, so none of them keeps the local reference
    // above beyond this call.
    connections += observable->ReloadClicked.Subscribe([this] { PostEvent(Events().lvlRetry); });
    connections += observable->ReviveClicked.Subscribe([this] { PostEvent(Events().pigRevive); });
    connections += observable->AddTimeClicked.Subscribe([this] { PostEvent(Events().timeAdd); });
    connections += observable->ImprovedStars.Subscribe([this](int) { PostEvent(Events().winPh); });
    connections += observable->PassedStarsFirstTime.Subscribe([this](int stars) {
        const AudioConfig& e = Events();
        if (stars == 1) {
            PostEvent(e.winStar1);
        } else if (stars == 2) {
            PostEvent(e.winStar2);
        } else if (stars == 3) {
            PostEvent(e.winStar3);
        }
    });
    connections += observable->WentToNextLevel.Subscribe([this] { PostEvent(Events().win); });
}
