/*
 * Turns the bomb's calls into animator triggers, and lets an animation event fire the dirt trigger
 * by name. Without an animator the triggers are dropped.
 */
#include "game/characters/bombs/BombAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

void BombAnimator::Awake() {
    _animator = GetComponent<engine::anim::Animator>();
    // The event name must match the one in the clips; the life token ties the handler to this
    // component.
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "RemoveDirtAndDestroyBomb", [this] { RemoveDirtAndDestroyBomb(); }, LifeToken());
}

void BombAnimator::FirstPhase() {
    Trigger("firstPhase");
}

void BombAnimator::SecondPhase() {
    Trigger("secondPhase");
}

void BombAnimator::Explosion() {
    Trigger("explosion");
}

void BombAnimator::RemoveDirtAndDestroyBomb() {
    Trigger("removeDirt");
}

void BombAnimator::Trigger(const char* name) {
    if (_animator != nullptr) {
        _animator->SetTrigger(name);
    }
}
