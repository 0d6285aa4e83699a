/*
 * Sets up and places bombs for one level. Init stores the bomb template, the blast settings and
 * the level, and SpawnBomb reads them on every call, so Init has to come first. A spawn must pass
 * the grid checks before an object is made, then gets its settings, and is announced last.
 */
#include "game/characters/bombs/BombSpawnManager.h"

#include "engine/scene/ObjectTemplate.h"
#include "game/characters/bombs/BombController.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/LevelTemplates.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"

using engine::core::GameObject;

void BombSpawnManager::Init(const BombConfig& config, Level* level) {
    bombPrefab = LevelTemplates::Find(config.bombPrefab);
    explosionRadius = config.explosionRadius;
    firstPhaseTime = config.firstPhaseTime;
    secondPhaseTime = config.secondPhaseTime;
    explosionTime = config.explosionTime;
    _level = level;
    // The pig comes back to a level only through a reload, but Init may still run twice on one level:
    // keep the one container.
    if (_bombs.Get() == nullptr && level != nullptr) {
        // _bombs is a weak reference, so once the old container has gone with its level, the next
        // Init creates a fresh one under the new level.
        _bombs = &GameObject::Create("Bombs", &level->GetGameObject());
    }
}

GameObject* BombSpawnManager::SpawnBomb(engine::math::Vector2Int tile) {
    Level* level = _level.Get();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    SpawnManager* spawnManager = level != nullptr ? level->GetSpawnManager() : nullptr;
    if (grid == nullptr || spawnManager == nullptr) {
        return nullptr;
    }
    if (grid->TileOutOfGrid(tile) || grid->TileHasObjectWithComponent<BombController>(tile)) {
        return nullptr;
    }
    GameObject* bomb = spawnManager->InstantiateOnGrid(bombPrefab, tile, _bombs.Get(), false);
    if (bomb == nullptr) {
        return nullptr;
    }
    if (auto* controller = bomb->GetComponent<BombController>()) {
        controller->explosionRadius = explosionRadius;
        controller->firstPhaseTime = firstPhaseTime;
        controller->secondPhaseTime = secondPhaseTime;
        controller->explosionTime = explosionTime;
    }
    // Raised after the settings are copied, so listeners meet a configured bomb. A refused or
    // failed spawn raises nothing.
    BombSpawned.Raise(tile);
    return bomb;
}
