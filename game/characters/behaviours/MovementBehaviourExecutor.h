#pragma once
// Runs an enemy's idle walk over its path-following movement: ask the behaviour for a goal, walk there,
// pause and face the goal's side, ask again. Dogs keep it running from Play until they die; the farmer
// runs it only while idle.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/behaviours/IMovementBehaviour.h"
#include "game/characters/behaviours/MovementBehaviourConfig.h"
#include "game/characters/behaviours/PatrolPoint.h"

#include <memory>
#include <optional>

class Level;
class PathFollowingMovement;
class PositionInGridController;

class MovementBehaviourExecutor final : public engine::core::Component {
public:
    void Init(const MovementBehaviourConfig& config, Level* level);
    // Walking goes on from where it stands; StopExecuting leaves the movement itself alone.
    void StartExecuting();
    void StopExecuting();

    engine::math::Vector2Int GetPosition() const;

    bool Active() const { return active; }
    const std::optional<PatrolPoint>& Goal() const { return goal; }
    bool FollowNextPointPending() const { return _followNextPointPending; }
    IMovementBehaviour* Behaviour() const { return _behaviour.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FollowNextPoint();
    engine::async::Routine FollowNextPointRoutine();
    void OnPathFinished();
    void Idle();
    engine::async::Routine IdleRoutine(PatrolPoint point);
    void OnPigKeyPickUp();
    void SubscribeToPig();

    MovementBehaviourConfig _config;
    engine::core::WeakRef<Level> _level;
    PathFollowingMovement* movement = nullptr;
    PositionInGridController* positionInGridController = nullptr;
    std::unique_ptr<IMovementBehaviour> _behaviour;
    std::optional<PatrolPoint> goal;
    bool active = false;
    bool _followNextPointPending = false;
    // Set while the step hands its path over: a missing path finishes inside that call.
    bool _givingPath = false;
    engine::core::ScopedConnection _pathFinished;
    engine::core::ScopedConnection _pigPickedUpKey;
};
