/*
 * Sorts the configured key points at Init: a free tile gets its key through the level's spawn
 * manager right away, while a destroyable obstacle gets a subscription that calls the same
 * SpawnKey later.
 */
#include "game/level/contents/KeysSpawnManager.h"

#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnConfig.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"

void KeysSpawnManager::Init(const KeyConfig& config, Level* level) {
    _config = config;
    _level = level;
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (grid == nullptr) {
        return;
    }
    for (const auto& point : _config.points) {
        if (grid->TileOutOfGrid(point)) {
            continue;
        }
        Obstacle* obstacle = grid->GetComponentFromTile<Obstacle>(point);
        if (obstacle == nullptr) {
            SpawnKey(point);
        } else if (obstacle->isDestroyable) {
            // Captured by value, so the callback needs neither the obstacle nor the loop's point
            // when it runs.
            const engine::math::Vector2Int tile = obstacle->Position();
            _hidden += obstacle->Destroyed.Subscribe([this, tile] { SpawnKey(tile); });
        }
    }
}

void KeysSpawnManager::SpawnKey(engine::math::Vector2Int tile) {
    Level* level = _level.Get();
    if (level == nullptr || level->GetSpawnManager() == nullptr) {
        return;
    }
    // Replace stays false, since a breaking obstacle still holds this tile and must finish its own
    // destruction.
    level->GetSpawnManager()->InstantiateOnGrid(SpawnConfig{tile, _config.keyPrefab});
}
