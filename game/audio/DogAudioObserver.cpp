/*
 * Connects the dog's animation events and its death to sound cues.
 */
#include "game/audio/DogAudioObserver.h"

#include "engine/anim/AnimationEvents.h"

void DogAudioObserver::StartObserving() {
    recalculateDistanceEveryFrame = true;
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    events.RegisterEvent(
        "PlayDogBark", [this] { PostEvent(Events().dogSmell); }, LifeToken());
    events.RegisterEvent(
        "PlayFootstep", [this] { PostEvent(Events().dogFootstep); }, LifeToken());
    // Bark and footsteps need only the animations, so they are registered even without a
    // DogController; the death cue needs one.
    if (observable != nullptr) {
        connections += observable->Died.Subscribe([this](DogController*) { PostEvent(Events().dogDeath); });
    }
}
