#include "game/level/contents/Obstacle.h"

#include "engine/anim/Animator.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/physics/Collider2D.h"

void Obstacle::Explode() {
    if (_exploded || !isDestroyable) {
        return;
    }
    _exploded = true;
    StartRoutine(DestroySequence());
}

engine::async::Routine Obstacle::DestroySequence() {
    Destroyed.Raise();
    if (auto* collider = GetComponent<engine::physics::Collider2D>()) {
        collider->SetEnabled(false);
    }
    if (auto* animator = GetComponent<engine::anim::Animator>()) {
        animator->SetTrigger("destroy");
        // A zero time would make the speed infinite; the object then simply goes at once.
        if (destroyTime > 0.0f) {
            animator->SetSpeed(animator->GetCurrentStateInfo(0).length / destroyTime);
        }
    }
    co_await engine::async::WaitForSeconds(destroyTime);
    engine::core::GameObject::Destroy(&GetGameObject());
}
