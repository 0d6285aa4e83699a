#pragma once
// Lays the level's lattice of stones, outer loop along x, inner along y, none replacing anything.

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/level/contents/StonesSpawnConfig.h"

#include <vector>

class Level;

class StonesSpawnManager final {
public:
    void Spawn(const StonesSpawnConfig& config, Level* level);

    // In creation order; a stone destroyed since reads as null.
    const std::vector<engine::core::WeakRef<engine::core::GameObject>>& Stones() const { return _stones; }

private:
    std::vector<engine::core::WeakRef<engine::core::GameObject>> _stones;
    StonesSpawnConfig _config;
    engine::core::WeakRef<Level> _level;
};
