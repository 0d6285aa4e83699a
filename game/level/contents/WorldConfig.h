#pragma once
// A world: its 1-based number, its rows of normal and challenge levels, and the template its levels are
// built from (each world has its own look: background and ground colours).

#include "game/level/contents/LevelConfig.h"

#include <string>
#include <vector>

struct WorldConfig {
    int number = 1;
    std::vector<LevelConfig> levelConfigs;
    std::vector<LevelConfig> challangeLevelConfigs;
    std::string levelTemplate = "Level";
    // Half the height the world scene's camera shows, in world units.
    float cameraSize = 5.0f;

    template <class V> void Describe(V& v) {
        v("number", number);
        v("levelConfigs", levelConfigs);
        v("challangeLevelConfigs", challangeLevelConfigs);
        v("levelTemplate", levelTemplate);
        v("cameraSize", cameraSize);
    }
};
