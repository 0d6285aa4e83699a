#pragma once
// The base of dogs and the farmer: a config, a level, a path-following movement with its tile and an
// idle walk. The level's spawn manager creates and initialises enemies; the level starts them.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "game/characters/enemies/EnemyConfig.h"

class Level;
class MovementBehaviourExecutor;
class PathFollowingMovement;
class PigKiller;
class PositionInGridController;
class RunningController;

class Enemy : public engine::core::Component {
public:
    // The analytics counter of destroyed enemies listens.
    engine::core::Event<> Died;

    const EnemyConfig& Config() const { return _config; }
    Level* GetLevel() const { return level.Get(); }
    PathFollowingMovement* GetMovement() const { return movement; }
    PositionInGridController* GetPositionInGridController() const { return positionInGridController; }
    MovementBehaviourExecutor* GetMovementBehaviourExecutor() const { return movementBehaviourExecutor; }

    virtual void Init(const EnemyConfig& config, Level* initLevel);
    virtual void Play();
    // Off the grid, out of the level's list, no longer moving.
    virtual void Die();

protected:
    // An enemy that goes with its object but never died must not stay in the level's list.
    void OnDestroy() override;
    // Finds the run and the bite on the enemy's object and sets them up from the config; either may be
    // missing, and is then left null.
    void InitCompanions(const EnemyConfig& config, RunningController*& running, PigKiller*& killer);

    PathFollowingMovement* movement = nullptr;
    PositionInGridController* positionInGridController = nullptr;
    MovementBehaviourExecutor* movementBehaviourExecutor = nullptr;
    engine::core::WeakRef<Level> level;

private:
    void LeaveLevelList();

    EnemyConfig _config;
};
