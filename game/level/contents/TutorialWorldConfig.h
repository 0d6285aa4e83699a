#pragma once
// The tutorial world's record. It reads as a world record too (number 0, its levels in levelConfigs),
// so the level checker and the solver take it like the other worlds.

#include "engine/math/Vector3.h"
#include "game/level/contents/TutorialLevelConfig.h"
#include "game/level/contents/WorldConfig.h"

#include <string>
#include <vector>

struct TutorialWorldConfig {
    static constexpr int Number = 0;

    int number = Number;
    std::vector<TutorialLevelConfig> levelConfigs;
    std::string levelTemplate = "TutorialLevel";
    // Where the pig stands once it is through the exit, world units.
    engine::math::Vector3 pigAfterLevelPosition{};

    template <class V> void Describe(V& v) {
        v("number", number);
        v("levelConfigs", levelConfigs);
        v("levelTemplate", levelTemplate);
        v("pigAfterLevelPosition", pigAfterLevelPosition);
    }

    WorldConfig AsWorld() const {
        WorldConfig world;
        world.number = number;
        world.levelTemplate = levelTemplate;
        world.levelConfigs.assign(levelConfigs.begin(), levelConfigs.end());
        return world;
    }
};
