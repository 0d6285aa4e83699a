#pragma once
// Where the level's keys lie. A point under a destroyable obstacle stays hidden until it is blown up.

#include "engine/math/Vector2Int.h"

#include <string>
#include <vector>

struct KeyConfig {
    std::string keyPrefab;
    std::vector<engine::math::Vector2Int> points;

    template <class V> void Describe(V& v) {
        v("keyPrefab", keyPrefab);
        v("points", points);
    }
};
