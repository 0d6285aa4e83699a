#pragma once
// One level of a world scene: the authors' record and the level object placed for it.

#include "engine/core/WeakRef.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/LevelConfig.h"

struct ConfigLevelPair {
    LevelConfig config;
    engine::core::WeakRef<Level> level;
};
