#pragma once
// One object to create on a level: the template's name (templates/<prefab>.json) and its tile. An
// empty name is a missing template.

#include "engine/math/Vector2Int.h"

#include <string>

struct SpawnConfig {
    engine::math::Vector2Int position{};
    std::string prefab;

    template <class V> void Describe(V& v) {
        v("position", position);
        v("prefab", prefab);
    }
};
