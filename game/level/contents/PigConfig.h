#pragma once
// The pig on one level: where it appears, how it walks, its health and invulnerability, its bombs.

#include "game/characters/movement/MovementConfig.h"
#include "game/level/contents/BombConfig.h"
#include "game/level/contents/SpawnConfig.h"

struct PigConfig {
    SpawnConfig spawnConfig;
    MovementConfig movementConfig;
    int maxHealthPoints = 0;
    float timeForHPRegeneration = 0.0f; // kept in the file; hit points never regenerate
    float godModeTime = 0.0f;
    BombConfig bombConfig;
    float bombCooldownTime = 0.0f;

    template <class V> void Describe(V& v) {
        v("spawnConfig", spawnConfig);
        v("movementConfig", movementConfig);
        v("maxHealthPoints", maxHealthPoints);
        v("timeForHPRegeneration", timeForHPRegeneration);
        v("godModeTime", godModeTime);
        v("bombConfig", bombConfig);
        v("bombCooldownTime", bombCooldownTime);
    }
};
