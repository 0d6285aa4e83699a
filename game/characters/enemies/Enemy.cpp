/*
 * Holds what enemies share: Init stores the config and passes its parts to the components found on
 * the object, Play starts the idle behaviour, and Die shuts everything down. Init must run before
 * the others, because they work through the pointers it fills in. Each component may be missing,
 * and its step is then skipped.
 */
#include "game/characters/enemies/Enemy.h"

#include "game/characters/behaviours/MovementBehaviourExecutor.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/PositionInGridController.h"

void Enemy::Init(const EnemyConfig& config, Level* initLevel) {
    level = initLevel;
    _config = config;
    movement = GetComponent<PathFollowingMovement>();
    positionInGridController = GetComponent<PositionInGridController>();
    movementBehaviourExecutor = GetComponent<MovementBehaviourExecutor>();
    if (movement != nullptr) {
        movement->Init(config.movementConfig, initLevel);
    }
    if (movementBehaviourExecutor != nullptr) {
        movementBehaviourExecutor->Init(config.movementBehaviourConfig, initLevel);
    }
}

void Enemy::Play() {
    if (movementBehaviourExecutor != nullptr) {
        movementBehaviourExecutor->StartExecuting();
    }
}

void Enemy::Die() {
    if (movementBehaviourExecutor != nullptr) {
        // The behaviour stops before the movement it works alongside is halted and disabled.
        movementBehaviourExecutor->StopExecuting();
    }
    if (movement != nullptr) {
        movement->StopMovement();
        movement->SetEnabled(false);
    }
    LeaveLevelList();
    if (positionInGridController != nullptr) {
        positionInGridController->RemoveSelfFromGrid();
    }
    // Raised last, when the enemy is already off the grid and out of the level's list.
    Died.Raise();
}

void Enemy::OnDestroy() {
    LeaveLevelList();
}

// Runs from both Die and OnDestroy, so an enemy that died is passed to RemoveEnemy again when its
// object goes.
void Enemy::LeaveLevelList() {
    Level* enemyLevel = level.Get();
    if (enemyLevel != nullptr && enemyLevel->GetSpawnManager() != nullptr) {
        enemyLevel->GetSpawnManager()->RemoveEnemy(this);
    }
}

void Enemy::InitCompanions(const EnemyConfig& config, RunningController*& running, PigKiller*& killer) {
    running = GetComponent<RunningController>();
    killer = GetComponent<PigKiller>();
    if (running != nullptr) {
        running->Init(config.runningConfig);
    }
    if (killer != nullptr) {
        killer->Init(config.pigKillerConfig);
    }
}
