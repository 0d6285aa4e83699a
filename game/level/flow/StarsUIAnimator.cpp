/*
 * Records every play even without an Animator, and sets the star count before firing the start
 * trigger.
 */
#include "game/level/flow/StarsUIAnimator.h"

#include "engine/anim/Animator.h"

void StarsUIAnimator::Play(int stars, int levelNumber) {
    _stars = stars;
    _level = levelNumber;
    ++_plays;
    if (auto* animator = GetComponent<engine::anim::Animator>()) {
        animator->SetInteger("stars", stars);
        animator->SetTrigger("start");
    }
}
