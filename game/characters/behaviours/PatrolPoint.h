#pragma once
// One goal of an idle walk: the tile, how long to stand on it and which way to face meanwhile.

#include "engine/math/Vector2Int.h"
#include "game/level/grid/MoveDirection.h"

struct PatrolPoint {
    engine::math::Vector2Int point{};
    float time = 0.0f; // seconds; 0 or less walks on at once
    MoveDirection lookDirection = MoveDirection::None;

    template <class V> void Describe(V& v) {
        v("point", point);
        v("time", time);
        v("lookDirection", lookDirection);
    }
};
