#pragma once
// One enemy of a level: what it is, where it appears, how it walks, runs and bites, and its team (a
// farmer listens to and releases the dogs of its own team). A plain value: copies share nothing.

#include "game/characters/behaviours/MovementBehaviourConfig.h"
#include "game/characters/dogs/DogConfig.h"
#include "game/characters/enemies/EnemyType.h"
#include "game/characters/enemies/PigKillerConfig.h"
#include "game/characters/enemies/RunningConfig.h"
#include "game/characters/farmer/FarmerConfig.h"
#include "game/characters/movement/MovementConfig.h"
#include "game/level/contents/SpawnConfig.h"

class ConfigTemplate;

struct EnemyConfig {
    EnemyType enemyType = EnemyType::Dog;
    SpawnConfig spawnConfig;
    MovementConfig movementConfig;
    MovementBehaviourConfig movementBehaviourConfig;
    int team = 0;
    RunningConfig runningConfig;
    PigKillerConfig pigKillerConfig;
    FarmerConfig farmerConfig;
    DogConfig dogConfig;

    // A copy of the template's config, so that changing one enemy touches neither the template nor others.
    static EnemyConfig FromTemplate(const ConfigTemplate& configTemplate);

    template <class V> void Describe(V& v) {
        v("enemyType", enemyType);
        v("spawnConfig", spawnConfig);
        v("movementConfig", movementConfig);
        v("movementBehaviourConfig", movementBehaviourConfig);
        v("team", team);
        v("runningConfig", runningConfig);
        v("pigKillerConfig", pigKillerConfig);
        v("farmerConfig", farmerConfig);
        v("dogConfig", dogConfig);
    }
};
