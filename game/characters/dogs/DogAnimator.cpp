/*
 * Connects the dog's animation clips to its code in both directions. Awake registers the cues that
 * clips call by name, while DogController drives the state through the animator parameters.
 */
#include "game/characters/dogs/DogAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

void DogAnimator::Awake() {
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    events.RegisterEvent(
        "PlayFootstep", [this] { PlayFootstep(); }, LifeToken());
    events.RegisterEvent(
        "PlayDogBark", [this] { PlayDogBark(); }, LifeToken());
}

engine::anim::Animator* DogAnimator::Anim() {
    // The movement animator finds it at Init; before that, look it up.
    if (animator == nullptr) {
        animator = GetComponent<engine::anim::Animator>();
    }
    return animator;
}

void DogAnimator::SetAngry(bool angry) {
    // Without an Animator on the object the call does nothing, as in Spawn and Die.
    if (auto* anim = Anim()) {
        anim->SetBool("angry", angry);
    }
}

void DogAnimator::Spawn() {
    if (auto* anim = Anim()) {
        anim->SetTrigger("spawn");
    }
}

void DogAnimator::Die() {
    if (auto* anim = Anim()) {
        anim->SetTrigger("died");
    }
}
