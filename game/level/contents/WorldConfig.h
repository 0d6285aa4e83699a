#pragma once
// A world: its 1-based number and its rows of normal and challenge levels.

#include "game/level/contents/LevelConfig.h"

#include <vector>

struct WorldConfig {
    int number = 1;
    std::vector<LevelConfig> levelConfigs;
    std::vector<LevelConfig> challangeLevelConfigs;

    template <class V> void Describe(V& v) {
        v("number", number);
        v("levelConfigs", levelConfigs);
        v("challangeLevelConfigs", challangeLevelConfigs);
    }
};
