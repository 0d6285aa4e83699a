/*
 * Turns the pig's events, its movement changes and its footstep animation into cues.
 */
#include "game/audio/PigAudioObserver.h"

#include "engine/anim/AnimationEvents.h"
#include "game/characters/pig/PigMovement.h"

void PigAudioObserver::StartObserving() {
    recalculateDistanceEveryFrame = true;
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "PlayFootstep", [this] { PostEvent(Events().pigFootstep); }, LifeToken());
    // Footsteps come from the animation and are registered above, so they don't depend on a
    // PigController.
    if (observable == nullptr) {
        return;
    }
    connections += observable->Died.Subscribe([this](DeathSource source) {
        PostEvent(Events().pigDeath);
        // Caught by the farmer, the pig gets two cues: its death, then the catch.
        if (source == DeathSource::Farmer) {
            PostEvent(Events().farmerCatch);
        }
    });
    connections += observable->PickedUpKey.Subscribe([this] { PostEvent(Events().pigKeyPickUp); });
    connections += observable->BombCooldown.Subscribe([this](bool started) {
        // Only the start of the cooldown sounds; false posts nothing.
        if (started) {
            PostEvent(Events().pigBombPlant);
        }
    });
    connections += observable->TookDamage.Subscribe([this] { PostEvent(Events().pigDamage); });
    // The pig may have no movement; the start and stop cues are then left out.
    if (PigMovement* movement = observable->GetMovement()) {
        connections += movement->MovingChanged.Subscribe(
            [this](bool moving) { PostEvent(moving ? Events().pigMoveStart : Events().pigMoveStop); });
    }
}
