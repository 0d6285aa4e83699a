#include "game/characters/farmer/BushAnimatorController.h"

#include "engine/anim/Animator.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"

#include <cstdlib>

void BushAnimatorController::Init(Level* bushLevel) {
    animator = shakeAnimator != nullptr ? shakeAnimator : GetComponent<engine::anim::Animator>();
    level = bushLevel;
    const GridManager* grid = bushLevel != nullptr ? bushLevel->GetGridManager() : nullptr;
    if (grid != nullptr) {
        bushTile = grid->GetTileFromWorldPosition(GetTransform().Position());
    }
    const PigController* pig = PigController::Instance();
    PositionInGridController* position = pig != nullptr ? pig->GetPositionController() : nullptr;
    pigPosition = position;
    initialised = position != nullptr;
    pigMoved = initialised ? position->PositionInGridChanged.Subscribe([this] { SetIdle(false); })
                           : engine::core::Connection();
    SetIdle(false);
}

void BushAnimatorController::Update() {
    // What the bush reads below changes only when the pig's tile or grid does, which wakes it; the
    // pig itself leaves only with its scene, and the bushes with it.
    SetIdle(true);
    const PositionInGridController* position = pigPosition.Get();
    if (!initialised || animator == nullptr || position == nullptr) {
        return;
    }
    const auto* pig = position->GetComponent<PigController>();
    const Level* bushLevel = level.Get();
    if (pig == nullptr || bushLevel == nullptr || pig->GetLevel() != bushLevel) {
        // The pig went on to another level: a bush it left behind stops shaking.
        if (animator->GetBool("shacking")) {
            animator->SetBool("shacking", false);
        }
        return;
    }
    const engine::math::Vector2Int pigTile = position->PositionInGrid();
    animator->SetBool("shacking", std::abs(pigTile.x - bushTile.x) <= shackingRadius &&
                                      std::abs(pigTile.y - bushTile.y) <= shackingRadius);
}
