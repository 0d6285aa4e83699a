#include "game/audio/BombAudioObserver.h"

#include "engine/anim/AnimationEvents.h"

void BombAudioObserver::StartObserving() {
    recalculateDistanceEveryFrame = true;
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    events.RegisterEvent(
        "PlayCharge", [this] { PostEvent(Events().bombCharge); }, LifeToken());
    events.RegisterEvent(
        "PlayExplode", [this] { PostEvent(Events().bombExplode); }, LifeToken());
    // Placed bombs speak at once: the first charge can come before the next frame's update.
    CalculateDistanceRTPC();
}
