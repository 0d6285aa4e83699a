#pragma once
// The player's whole progress: one record, stored as JSON text by every backend. The key order below
// is part of the stored format (saves are compared and uploaded as text).

#include "game/level/contents/WorldConfig.h"
#include "game/progress/Analytics.h"
#include "game/progress/Tries.h"
#include "game/progress/Tutorials.h"
#include "game/progress/WorldSave.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Save {
    std::vector<WorldSave> worldSaves; // entry i is world number i + 1
    Tutorials tutorials;
    Tries tries;
    Analytics analytics;
    int64_t exitTime = 0; // file time of the last save

    template <class V> void Describe(V& v) {
        v("worldSaves", worldSaves);
        v("tutorials", tutorials);
        v("tries", tries);
        v("analytics", analytics);
        v("exitTime", exitTime);
    }

    // A first start: every configured world and level, only the very first level open, and today's
    // full allowance of free restores.
    static Save CreateNew(const std::vector<WorldConfig>& worldConfigs, uint32_t maxFreeTryRestors);

    std::string ToText() const;
    // Throws engine::assets::AssetError when the text is not JSON or not the shape of a save.
    static Save FromText(std::string_view text);
};
