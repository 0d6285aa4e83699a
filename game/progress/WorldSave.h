#pragma once
// Progress on one world; entry i is level number i + 1.

#include "game/progress/LevelSave.h"

#include <vector>

struct WorldSave {
    std::vector<LevelSave> levelSaves;

    template <class V> void Describe(V& v) { v("levelSaves", levelSaves); }
};
