/*
 * Passes a restroom's shaking and its door clip's event on to the Animator, and tells listeners
 * when the shaking starts or stops.
 */
#include "game/characters/farmer/RestroomAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

void RestroomAnimator::Awake() {
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "FarmerSpawn", [this] { FarmerSpawn(); }, LifeToken());
}

engine::anim::Animator* RestroomAnimator::Anim() {
    // Looked up on first use; a failed lookup is not remembered, so the next call tries again.
    if (_animator == nullptr) {
        _animator = GetComponent<engine::anim::Animator>();
    }
    return _animator;
}

void RestroomAnimator::StartShacking() {
    // Set before the event, so a listener that asks Shacking() gets the new state.
    _shacking = true;
    if (auto* anim = Anim()) {
        anim->SetBool("shacking", true);
    }
    StartedShacking.Raise();
}

void RestroomAnimator::StopShacking() {
    _shacking = false;
    if (auto* anim = Anim()) {
        anim->SetBool("shacking", false);
    }
    StoppedShacking.Raise();
}

void RestroomAnimator::FarmerSpawn() {
    if (auto* anim = Anim()) {
        anim->SetTrigger("farmer_out_of_restroom");
    }
}
