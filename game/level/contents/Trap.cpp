/*
 * Subscribes to the obstacle on its own object and, once that reports its destruction, asks the
 * level's spawn manager for a bomb at the obstacle's position.
 */
#include "game/level/contents/Trap.h"

#include "game/characters/bombs/BombSpawnManager.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"

void Trap::Start() {
    _obstacle = GetComponent<Obstacle>();
    if (_obstacle != nullptr) {
        _destroyed = _obstacle->Destroyed.Subscribe([this] { OnObstacleDestroyed(); });
    }
}

void Trap::OnObstacleDestroyed() {
    // The chain is followed at the moment of destruction; a null link means no bomb.
    Level* level = _obstacle != nullptr ? _obstacle->GetLevel() : nullptr;
    SpawnManager* spawnManager = level != nullptr ? level->GetSpawnManager() : nullptr;
    if (spawnManager != nullptr && spawnManager->GetBombSpawnManager() != nullptr) {
        spawnManager->GetBombSpawnManager()->SpawnBomb(_obstacle->Position());
    }
}
