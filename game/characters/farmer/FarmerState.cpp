/*
 * Helpers the moods share for reaching the farmer through its controller, which must be set before
 * they are called.
 */
#include "game/characters/farmer/FarmerState.h"

#include "game/characters/farmer/FarmerController.h"
#include "game/level/grid/PositionInGridController.h"

void FarmerState::SetIdleLookDirection(engine::math::Vector2Int direction) const {
    controller->SetIdleLookDirection(
        engine::math::Vector2{static_cast<float>(direction.x), static_cast<float>(direction.y)});
}

engine::math::Vector2Int FarmerState::GetCurPosition() const {
    const PositionInGridController* position = controller->GetPositionInGridController();
    // Without a position component the answer is kNoTile, so callers still get a tile value to
    // compare.
    return position != nullptr ? position->PositionInGrid() : PositionInGridController::kNoTile;
}

engine::async::RoutineHandle FarmerState::StartTimer(engine::async::Routine routine) const {
    if (!controller->IsActiveAndEnabled()) {
        return {};
    }
    return controller->StartRoutine(std::move(routine));
}
