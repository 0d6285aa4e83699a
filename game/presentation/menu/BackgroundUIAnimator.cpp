/*
 * Passes a world's number on to the object's animator; the lookup in SetWorld covers a call that
 * comes before Start has run.
 */
#include "game/presentation/menu/BackgroundUIAnimator.h"

#include "engine/anim/Animator.h"

void BackgroundUIAnimator::Start() {
    _animator = GetComponent<engine::anim::Animator>();
}

void BackgroundUIAnimator::SetWorld(int number) {
    if (!_animator) {
        _animator = GetComponent<engine::anim::Animator>();
    }
    if (engine::anim::Animator* animator = _animator.Get()) {
        animator->SetInteger("world", number);
    }
}
