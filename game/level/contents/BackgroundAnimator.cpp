/*
 * Drives the gate through the animator's gateOpened flag; without an animator, both calls do
 * nothing.
 */
#include "game/level/contents/BackgroundAnimator.h"

#include "engine/anim/Animator.h"

void BackgroundAnimator::OpenGate() {
    if (gateAnimator != nullptr) {
        gateAnimator->SetBool("gateOpened", true);
    }
}

void BackgroundAnimator::CloseGate() {
    if (gateAnimator != nullptr) {
        gateAnimator->SetBool("gateOpened", false);
    }
}
