/*
 * Drives the hunt as a loop between walking and looking. Start switches on biting and running and
 * plans a path to the controller's last known pig tile; a finished path sets a flag, which Update
 * turns into the look-around routine. A new sighting or smell cancels that routine and plans
 * again, while a routine that runs to its end reports the search as over.
 */
#include "game/characters/farmer/FarmerAngryState.h"

#include "engine/async/WaitForSeconds.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/characters/pig/PigController.h"
#include "game/level/grid/VectorUtility.h"

void FarmerAngryState::Start() {
    if (auto* killer = controller->GetPigKiller()) {
        killer->TurnOn();
    }
    if (auto* movement = controller->GetMovement()) {
        // Subscribed before the first path is planned, since a path reported finished during that
        // call would otherwise be missed.
        _pathFinished = movement->PathFinished.Subscribe([this] { OnFinishedPath(); });
    }
    if (auto* running = controller->GetRunningController()) {
        running->StartRunning();
    }
    AngryChanged.Raise(true);
    StopTimer(_lookAround);
    FollowPigPosition();
}

void FarmerAngryState::Stop() {
    if (auto* killer = controller->GetPigKiller()) {
        killer->TurnOff();
    }
    _pathFinished.Disconnect();
    if (auto* running = controller->GetRunningController()) {
        running->StopRunning();
    }
    AngryChanged.Raise(false);
    StopTimer(_lookAround);
}

void FarmerAngryState::FollowPigPosition() {
    StopTimer(_lookAround);
    const engine::math::Vector2Int own = GetCurPosition();
    PathFollowingMovement* movement = controller->GetMovement();
    const Level* level = controller->GetLevel();
    // Already on the tile, or with nothing to walk with, it counts as arrived, and Update then
    // chooses between biting and looking around.
    if (own == controller->pigLastSeenPosition || movement == nullptr || level == nullptr) {
        pathFinished = true;
        return;
    }
    // No way there is reported finished at once, which sends the farmer looking around.
    movement->FollowPath(
        Pathfinder::FindPath(own, controller->pigLastSeenPosition, *level, Pathfinder::kDefaultMaxRadius));
}

void FarmerAngryState::SeesPig() {
    FollowPigPosition();
}

void FarmerAngryState::PigSmelled(engine::math::Vector2Int position) {
    controller->pigLastSeenPosition = position;
    FollowPigPosition();
}

void FarmerAngryState::Update() {
    if (!pathFinished) {
        return;
    }
    // Standing on the living pig it keeps biting instead of looking about.
    const PigController* target = controller->pig.Get();
    // The flag stays true on this return, so the check repeats on each Update until the pig dies
    // or moves off.
    if (target != nullptr && !target->Dead() && target->GetLevel() == controller->GetLevel() &&
        target->GetPosition() == GetCurPosition()) {
        return;
    }
    StopTimer(_lookAround);
    _lookAround = StartTimer(LookAround());
    // Cleared so that later updates don't restart the routine from its first pause.
    pathFinished = false;
}

// Each turn starts from the facing the previous one left: from up (0, 1) it goes to right (1, 0),
// left (-1, 0) and down (0, -1). The fourth pause leaves time to spot the pig in the last
// direction; at 0.3 s a pause the search takes 1.2 s.
engine::async::Routine FarmerAngryState::LookAround() {
    const double pause = controller->GetFarmerConfig().timeBetweenRotations;
    co_await engine::async::WaitForSeconds(pause);
    SetIdleLookDirection(VectorUtility::RotatedClockwise(controller->idleLookDirection));
    co_await engine::async::WaitForSeconds(pause);
    SetIdleLookDirection(engine::math::Vector2Int{} - controller->idleLookDirection);
    co_await engine::async::WaitForSeconds(pause);
    SetIdleLookDirection(VectorUtility::RotatedCounterClockwise(controller->idleLookDirection));
    co_await engine::async::WaitForSeconds(pause);
    // The controller answers by going idle, and the Stop that follows stops this very routine, so
    // this has to stay the last step.
    StoppedLookingForPig.Raise();
}
