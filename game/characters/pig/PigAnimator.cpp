/*
 * Turns the pig's state changes into animator parameters and picks the controller that plays them.
 * Init runs the base set-up, swaps the controller by skin, then sends the look direction and a
 * standing state again. The calls for hits, key, death and revival end in two helpers that do
 * nothing without an animator.
 */
#include "game/characters/pig/PigAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

void PigAnimator::Awake() {
    auto& events = engine::anim::AnimationEvents::Of(GetGameObject());
    events.RegisterEvent(
        "PlayParticles", [this] { PlayParticles(); }, LifeToken());
    events.RegisterEvent(
        "StopParticles", [this] { StopParticles(); }, LifeToken());
}

void PigAnimator::Init(engine::math::Vector2 lookDirection) {
    MovementAnimator::Init(lookDirection);
    if (animator != nullptr) {
        // The preference is asked again on each Init, so a changed skin takes effect there. A null
        // choice keeps the controller already in use.
        const auto& chosen = BananaSkinEnabled() ? bananaSkinOverride : normalAnimator;
        if (chosen != nullptr) {
            animator->SetController(chosen);
        }
    }
    // A new controller starts from its defaults: the look goes on again.
    SetDirection(lookDirection);
    SetMoving(false);
}

namespace {
// Shared by all pigs; while it is null the normal set is chosen.
bool (*bananaSkinSource)() = nullptr;
} // namespace

void PigAnimator::SetBananaSkinSource(bool (*source)()) {
    bananaSkinSource = source;
}

bool PigAnimator::BananaSkinEnabled() {
    return bananaSkinSource != nullptr && bananaSkinSource();
}

void PigAnimator::SetGodMode(bool value) {
    SetBool("godMode", value);
}

void PigAnimator::HPLost() {
    SetTrigger("hpLost");
}

void PigAnimator::PickUpKey() {
    SetTrigger("pickUpKey");
}

void PigAnimator::Die() {
    SetTrigger("died");
}

void PigAnimator::Revive() {
    SetTrigger("revived");
}

void PigAnimator::SetLevelTransition(bool value) {
    SetBool("levelTransition", value);
}

// Without a particle object the clip events have no effect.
void PigAnimator::SetParticlesPlaying(bool playing) {
    if (particles != nullptr) {
        particles->SetActive(playing);
    }
}

void PigAnimator::SetBool(const char* name, bool value) {
    if (animator != nullptr) {
        animator->SetBool(name, value);
    }
}

void PigAnimator::SetTrigger(const char* name) {
    if (animator != nullptr) {
        animator->SetTrigger(name);
    }
}
