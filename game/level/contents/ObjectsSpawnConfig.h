#pragma once
// What a level holds: the stone lattice, the placed objects (bushes, traps, ...), the enemies with the
// respawning of dead dogs, and the keys.

#include "game/characters/dogs/DogRespawnConfig.h"
#include "game/characters/enemies/EnemyConfig.h"
#include "game/level/contents/KeyConfig.h"
#include "game/level/contents/SpawnConfig.h"
#include "game/level/contents/StonesSpawnConfig.h"

#include <vector>

struct ObjectsSpawnConfig {
    StonesSpawnConfig stonesSpawnConfig;
    std::vector<SpawnConfig> objects;
    std::vector<EnemyConfig> enemies;
    DogRespawnConfig respawnConfig;
    KeyConfig keyConfig;

    template <class V> void Describe(V& v) {
        v("stonesSpawnConfig", stonesSpawnConfig);
        v("objects", objects);
        v("enemies", enemies);
        v("respawnConfig", respawnConfig);
        v("keyConfig", keyConfig);
    }
};
