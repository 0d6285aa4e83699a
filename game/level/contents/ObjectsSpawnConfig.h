#pragma once
// What a level holds: the stone lattice, the placed objects (bushes, traps, ...) and the keys.
// The enemies and their respawning join this record with the characters that use them.

#include "game/level/contents/KeyConfig.h"
#include "game/level/contents/SpawnConfig.h"
#include "game/level/contents/StonesSpawnConfig.h"

#include <vector>

struct ObjectsSpawnConfig {
    StonesSpawnConfig stonesSpawnConfig;
    std::vector<SpawnConfig> objects;
    KeyConfig keyConfig;

    template <class V> void Describe(V& v) {
        v("stonesSpawnConfig", stonesSpawnConfig);
        v("objects", objects);
        v("keyConfig", keyConfig);
    }
};
