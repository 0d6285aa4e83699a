#pragma once
// Puts the level's keys on their points: at once on a free tile, when the obstacle goes for a tile under
// a destroyable one, never under an indestructible one or outside the grid.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/level/contents/KeyConfig.h"

class Level;

class KeysSpawnManager final {
public:
    void Init(const KeyConfig& config, Level* level);
    void SpawnKey(engine::math::Vector2Int tile);

private:
    KeyConfig _config;
    engine::core::WeakRef<Level> _level;
    engine::core::ConnectionList _hidden; // one per key waiting under an obstacle
};
