/*
 * Takes the farmer from a blast to a restroom door through two routines. Start picks the restroom
 * and begins the stun, the stun's end launches the rush, and the rush hands a path to the
 * movement, whose PathFinished event leads to OnFinishedPath. That either starts the rush over or
 * reports the arrival. Both routine handles are stopped on a new blast and when the mood ends, so
 * no old wait fires into a later phase.
 */
#include "game/characters/farmer/FarmerExplodedState.h"

#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"

using engine::math::Vector2Int;

void FarmerExplodedState::Start() {
    if (auto* movement = controller->GetMovement()) {
        _pathFinished = movement->PathFinished.Subscribe([this] { OnFinishedPath(); });
    }
    // A dirty farmer cannot bite.
    if (auto* killer = controller->GetPigKiller()) {
        killer->SetEnabled(false);
    }
    SelectRestroom();
    engine::core::GameObject* restroom = controller->selectedRestroom.Get();
    const Level* level = controller->GetLevel();
    const GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (restroom == nullptr || grid == nullptr) {
        // Nowhere to go: it stands where it is for good.
        if (auto* movement = controller->GetMovement()) {
            movement->StopMovement();
        }
        // The bite stays off until Stop, and this branch begins no stun and raises no
        // DirtyChanged.
        return;
    }
    restroomPosition = grid->GetTileFromWorldPosition(restroom->GetTransform().Position());
    StartStun();
    DirtyChanged.Raise(true);
}

void FarmerExplodedState::Stop() {
    _pathFinished.Disconnect();
    if (auto* killer = controller->GetPigKiller()) {
        killer->SetEnabled(true);
    }
    StopTimer(_stun);
    StopTimer(_rush);
}

void FarmerExplodedState::Exploded() {
    // Either routine may be live here. An old stun left waiting would launch its rush in the
    // middle of the new stun. The restroom chosen in Start is kept.
    StopTimer(_stun);
    StopTimer(_rush);
    StartStun();
}

void FarmerExplodedState::SelectRestroom() {
    const Level* level = controller->GetLevel();
    const GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (grid == nullptr) {
        return;
    }
    const Vector2Int own = GetCurPosition();
    size_t best = 0;
    bool found = false;
    for (const auto& restroom : controller->restrooms) {
        const engine::core::GameObject* object = restroom.Get();
        if (object == nullptr) {
            continue;
        }
        const Vector2Int door = DoorOf(grid->GetTileFromWorldPosition(object->GetTransform().Position()));
        // Length is counted in tiles walked to the door, the farmer's own included: from (2,2) to
        // a door at (5,2) an open row gives 4, and a restroom reached in 6 loses to it. One with
        // no path within the radius is passed over.
        const auto path = Pathfinder::FindPath(own, door, *level, Pathfinder::kDefaultMaxRadius);
        // Strictly shorter only, so the earlier restroom keeps a tie.
        if (path && (!found || path->size() < best)) {
            best = path->size();
            found = true;
            controller->selectedRestroom = restroom;
        }
    }
}

void FarmerExplodedState::StartStun() {
    _stun = StartTimer(Stun());
}

engine::async::Routine FarmerExplodedState::Stun() {
    Stunned.Raise();
    // StopMovement drops the path without raising PathFinished, so the stun does not set off
    // OnFinishedPath.
    if (auto* movement = controller->GetMovement()) {
        movement->StopMovement();
    }
    co_await engine::async::WaitForSeconds(controller->GetFarmerConfig().explodedTime);
    _rush = StartTimer(RushToRestroom());
}

engine::async::Routine FarmerExplodedState::RushToRestroom() {
    // The wait lets the stun routine that started this one end first, since OnFinishedPath ignores
    // a path finished while the stun runs. It also keeps a retry from calling FollowPath inside
    // the PathFinished event that asked for it.
    co_await engine::async::NextFrame();
    for (;;) {
        const Level* level = controller->GetLevel();
        PathFollowingMovement* movement = controller->GetMovement();
        if (level != nullptr && movement != nullptr) {
            auto path = Pathfinder::FindPath(GetCurPosition(), DoorOf(restroomPosition), *level,
                                             Pathfinder::kDefaultMaxRadius);
            if (path) {
                if (auto* running = controller->GetRunningController()) {
                    running->StartRunning();
                }
                movement->FollowPath(std::move(path));
                StartedRunningToRestroom.Raise();
                co_return;
            }
        }
        // The way may open when a bomb clears it.
        co_await engine::async::NextFrame();
    }
}

void FarmerExplodedState::OnFinishedPath() {
    // Only the run to the door counts: nothing is walked while stunned or with no restroom to go to.
    if (controller->selectedRestroom.Get() == nullptr || _stun.IsRunning()) {
        return;
    }
    if (GetCurPosition() != DoorOf(restroomPosition)) {
        StopTimer(_rush);
        _rush = StartTimer(RushToRestroom());
        return;
    }
    if (auto* running = controller->GetRunningController()) {
        running->StopRunning();
    }
    DirtyChanged.Raise(false);
    WentToRestroom.Raise();
}
