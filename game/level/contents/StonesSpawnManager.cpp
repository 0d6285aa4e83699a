#include "game/level/contents/StonesSpawnManager.h"

#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/templates/Templates.h"

void StonesSpawnManager::Spawn(const StonesSpawnConfig& config, Level* level) {
    _config = config;
    _level = level;
    SpawnManager* spawnManager = level != nullptr ? level->GetSpawnManager() : nullptr;
    if (spawnManager == nullptr) {
        return;
    }
    const auto stone = Templates::Find(config.stonePrefab);
    const auto first = config.firstStonePosition;
    const auto step = config.tilesBetweenStones;
    for (int i = 0; i < config.numberOfStones.x; ++i) {
        for (int j = 0; j < config.numberOfStones.y; ++j) {
            const engine::math::Vector2Int tile{first.x + (step.x + 1) * i, first.y + (step.y + 1) * j};
            if (engine::core::GameObject* made = spawnManager->InstantiateOnGrid(stone, tile)) {
                _stones.emplace_back(made);
            }
        }
    }
}
