/*
 * Keeps an idle enemy moving in a cycle that goal and _followNextPointPending steer. Update starts
 * a round when neither is set; the routine asks the behaviour for a goal, searches a path and
 * hands it to the movement. The movement's PathFinished event then leads through Idle to a pause
 * or straight to the next round. Init must come first, since it finds the movement and builds the
 * behaviour. A key picked up by the pig cuts the round short and restarts a patrol on its other
 * list.
 */
#include "game/characters/behaviours/MovementBehaviourExecutor.h"

#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "game/characters/behaviours/MovementPathPatrol.h"
#include "game/characters/behaviours/MovementRandomInZone.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/PositionInGridController.h"

using engine::async::Routine;
using Type = MovementBehaviourConfig::Type;

void MovementBehaviourExecutor::Init(const MovementBehaviourConfig& config, Level* level) {
    _config = config;
    _level = level;
    movement = GetComponent<PathFollowingMovement>();
    positionInGridController = GetComponent<PositionInGridController>();
    switch (config.type) {
    case Type::PathPatrol:
        _behaviour = std::make_unique<MovementPathPatrol>(config.pathPatrolConfig, level);
        break;
    case Type::Random:
        _behaviour = std::make_unique<MovementRandomInZone>(config.randomMovementConfig, level);
        break;
    case Type::None:
        _behaviour.reset();
        break;
    }
    // The pig may not exist yet; StartExecuting then subscribes instead.
    SubscribeToPig();
}

void MovementBehaviourExecutor::SubscribeToPig() {
    if (PigController* pig = PigController::Instance()) {
        _pigPickedUpKey = pig->PickedUpKey.Subscribe([this] { OnPigKeyPickUp(); });
    }
}

void MovementBehaviourExecutor::StartExecuting() {
    // Levels are preloaded before the pig is spawned; by the time enemies walk, it is there.
    if (!_pigPickedUpKey.Connected()) {
        SubscribeToPig();
    }
    // Replacing the connection keeps a second start from finishing every path twice.
    if (movement != nullptr) {
        _pathFinished = movement->PathFinished.Subscribe([this] { OnPathFinished(); });
    }
    active = true;
}

void MovementBehaviourExecutor::StopExecuting() {
    _pathFinished.Disconnect();
    active = false;
    goal.reset();
    // The routine that would clear this flag is stopped below, and a flag left set would keep
    // Update from asking again after a restart.
    _followNextPointPending = false;
    StopAllRoutines();
}

void MovementBehaviourExecutor::OnDestroy() {
    StopExecuting();
    // Dropped here and not in StopExecuting, so a stopped enemy still notes the key and walks the
    // right list once started.
    _pigPickedUpKey.Disconnect();
}

engine::math::Vector2Int MovementBehaviourExecutor::GetPosition() const {
    return positionInGridController != nullptr ? positionInGridController->PositionInGrid()
                                               : PositionInGridController::kNoTile;
}

void MovementBehaviourExecutor::Update() {
    // The goal stays set through both the walk and the pause, so it also marks the enemy as busy.
    if (active && _config.type != Type::None && !goal && !_followNextPointPending) {
        FollowNextPoint();
    }
}

void MovementBehaviourExecutor::FollowNextPoint() {
    if (_behaviour == nullptr || movement == nullptr) {
        return;
    }
    StartRoutine(FollowNextPointRoutine());
}

Routine MovementBehaviourExecutor::FollowNextPointRoutine() {
    _followNextPointPending = true;
    for (;;) {
        goal = _behaviour->GetNext(GetPosition());
        if (goal) {
            break;
        }
        co_await engine::async::NextFrame();
    }
    _followNextPointPending = false;
    const Level* level = _level.Get();
    // A level that is gone gives no path, just as a failed search does; the movement is told
    // either way, so the round still ends.
    auto path = level != nullptr
                    ? Pathfinder::FindPath(GetPosition(), goal->point, *level, Pathfinder::kDefaultMaxRadius)
                    : std::nullopt;
    _givingPath = true;
    movement->FollowPath(std::move(path));
    _givingPath = false;
}

void MovementBehaviourExecutor::OnPathFinished() {
    Idle();
}

void MovementBehaviourExecutor::Idle() {
    // Without a goal, the path that ended was not a round of this walk, so there is nothing to
    // follow up.
    if (!goal) {
        return;
    }
    // With a time of 2 the enemy stands for two seconds, then Update asks again; with 0 it goes on
    // within this call.
    if (goal->time > 0.0f) {
        StartRoutine(IdleRoutine(*goal));
        return;
    }
    // An unreachable goal without a pause would ask, search and fail again inside this very call, for
    // ever; the retry waits for the next frame instead.
    if (_givingPath) {
        goal.reset();
        return;
    }
    FollowNextPoint();
}

// The point is taken by value, so the pause keeps its own copy whatever happens to goal meanwhile.
Routine MovementBehaviourExecutor::IdleRoutine(PatrolPoint point) {
    if (movement != nullptr) {
        movement->SetPreferredLookDirection(point.lookDirection);
    }
    co_await engine::async::WaitForSeconds(point.time);
    goal.reset();
}

void MovementBehaviourExecutor::OnPigKeyPickUp() {
    const PigController* pig = PigController::Instance();
    if (pig == nullptr || pig->GetLevel() != _level.Get()) {
        return;
    }
    if (_config.type != Type::PathPatrol || !_config.pathPatrolConfig.changeOnKeyPicked) {
        return;
    }
    // A pause still running would later clear the goal of the new list, so it is stopped before
    // the new round begins.
    StopAllRoutines();
    _followNextPointPending = false;
    goal.reset();
    if (auto* patrol = dynamic_cast<MovementPathPatrol*>(_behaviour.get())) {
        patrol->OnPigKeyPick();
    }
    if (active) {
        FollowNextPoint();
    }
}
