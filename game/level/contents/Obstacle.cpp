#include "game/level/contents/Obstacle.h"

#include "engine/anim/Animator.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/physics/Collider2D.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"

void Obstacle::Explode() {
    if (_exploded || !isDestroyable) {
        return;
    }
    _exploded = true;
    NoteTileChanged(); // breaking, it no longer blocks walkers
    StartRoutine(DestroySequence());
}

// Readers of the grid follow its notes rather than asking every obstacle every frame.
void Obstacle::NoteTileChanged() {
    if (Level* level = GetLevel(); level != nullptr && level->GetGridManager() != nullptr) {
        level->GetGridManager()->NoteTileChanged(Position());
    }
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
            animator->speed = animator->GetCurrentStateInfo(0).length / destroyTime;
        }
    }
    co_await engine::async::WaitForSeconds(destroyTime);
    engine::core::GameObject::Destroy(&GetGameObject());
    NoteTileChanged(); // gone from now on, though it leaves its tile only at the end of the frame
}
