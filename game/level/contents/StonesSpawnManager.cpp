/*
 * Hands each tile of the lattice to the lent placing function and keeps weak references to the
 * stones it made.
 */
#include "game/level/contents/StonesSpawnManager.h"

#include "game/level/contents/LevelTemplates.h"

void StonesSpawnManager::Spawn(const StonesSpawnConfig& config, Level* level) {
    _config = config;
    if (level == nullptr || !_place) {
        return;
    }
    const auto stone = LevelTemplates::Find(config.stonePrefab);
    const auto first = config.firstStonePosition;
    const auto step = config.tilesBetweenStones;
    for (int i = 0; i < config.numberOfStones.x; ++i) {
        for (int j = 0; j < config.numberOfStones.y; ++j) {
            // The + 1 is the stone's own tile: from x = 2 with 1 free tile, stones stand at 2, 4,
            // 6.
            const engine::math::Vector2Int tile{first.x + (step.x + 1) * i, first.y + (step.y + 1) * j};
            if (engine::core::GameObject* made = _place(stone, tile)) {
                _stones.emplace_back(made);
            }
        }
    }
}
