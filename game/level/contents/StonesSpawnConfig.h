#pragma once
// The level's lattice of stones: `numberOfStones` along x and y from `firstStonePosition`, with
// `tilesBetweenStones` free tiles between neighbours.

#include "engine/math/Vector2Int.h"

#include <string>

struct StonesSpawnConfig {
    std::string stonePrefab;
    engine::math::Vector2Int firstStonePosition{};
    engine::math::Vector2Int numberOfStones{};
    engine::math::Vector2Int tilesBetweenStones{};

    template <class V> void Describe(V& v) {
        v("stonePrefab", stonePrefab);
        v("firstStonePosition", firstStonePosition);
        v("numberOfStones", numberOfStones);
        v("tilesBetweenStones", tilesBetweenStones);
    }
};
