/*
 * Runs the idle walk through the behaviour executor and breaks it for a dog release. A pending
 * release is tried when the mood starts and again on reaching a tile, until TryReleaseDog finds a
 * free neighbour for the ReleaseDog routine. That routine halts the executor, asks for the dog,
 * clears the request and sets the executor going again after a pause.
 */
#include "game/characters/farmer/FarmerIdleState.h"

#include "engine/async/WaitForSeconds.h"
#include "game/characters/behaviours/MovementBehaviourExecutor.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/dogs/DogRespawnManager.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/VectorUtility.h"

using engine::math::Vector2Int;

void FarmerIdleState::Start() {
    if (auto* executor = controller->GetMovementBehaviourExecutor()) {
        executor->StartExecuting();
    }
    if (auto* movement = controller->GetMovement()) {
        _arrivedAtTile = movement->ArrivedAtTile.Subscribe([this] { OnArrivedAtTile(); });
    }
    if (auto* running = controller->GetRunningController()) {
        running->StopRunning();
    }
    // Comes after StartExecuting because a release halts the executor; the other way round the
    // farmer could walk off during the pause.
    if (controller->needReleaseDog) {
        TryReleaseDog();
    }
}

void FarmerIdleState::Stop() {
    if (auto* executor = controller->GetMovementBehaviourExecutor()) {
        executor->StopExecuting();
    }
    _arrivedAtTile.Disconnect();
    // Without this the tail of ReleaseDog would start the executor again after the mood has ended.
    StopTimer(_releaseDog);
}

void FarmerIdleState::OnArrivedAtTile() {
    if (controller->needReleaseDog) {
        TryReleaseDog();
    }
}

void FarmerIdleState::TryReleaseDog() {
    const Level* level = controller->GetLevel();
    const GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (grid == nullptr || _releaseDog.IsRunning()) {
        return;
    }
    for (int turn = 0; turn < 4; ++turn) {
        // The direction is read afresh on each pass, after the last one's turn: facing (1,0) with
        // that tile blocked, the next try is (0,-1). The turn stays, so the dog is spawned with
        // the direction that was free.
        const Vector2Int tile = GetCurPosition() + controller->idleLookDirection;
        if (!grid->TileHasObstacle(tile)) {
            _releaseDog = StartTimer(ReleaseDog(tile));
            return;
        }
        SetIdleLookDirection(VectorUtility::RotatedClockwise(controller->idleLookDirection));
    }
    // Walled in on all four sides: the next tile reached tries again.
}

engine::async::Routine FarmerIdleState::ReleaseDog(Vector2Int tile) {
    MovementBehaviourExecutor* executor = controller->GetMovementBehaviourExecutor();
    if (executor != nullptr) {
        executor->StopExecuting();
    }
    if (auto* movement = controller->GetMovement()) {
        movement->ResetPath();
    }
    DogController* dog = nullptr;
    if (DogRespawnManager* respawn = controller->GetDogRespawnManager()) {
        dog = respawn->SpawnDog(tile, controller->idleLookDirection);
    }
    // Cleared even when no dog came, or the next tile reached would bring another halt and pause.
    controller->needReleaseDog = false;
    // Nothing came out when no dog was waiting; the respawn has nothing to count then either.
    if (dog != nullptr) {
        dog->Play();
        ReleasedDog.Raise();
    }
    co_await engine::async::WaitForSeconds(kReleasePauseSeconds);
    if (executor != nullptr) {
        executor->StartExecuting();
    }
}
