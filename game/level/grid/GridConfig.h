#pragma once
// The geometry of a level's skewed grid, as the authors place it in the world.

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

struct GridConfig {
    engine::math::Vector3 gridLeftBottomCorner{};
    engine::math::Vector3 gridLeftUpperCorner{};
    engine::math::Vector3 gridRightUpperCorner{};
    engine::math::Vector2Int gridSize{};
    int passagePositionY = 4;

    template <class V> void Describe(V& v) {
        v("gridLeftBottomCorner", gridLeftBottomCorner);
        v("gridLeftUpperCorner", gridLeftUpperCorner);
        v("gridRightUpperCorner", gridRightUpperCorner);
        v("gridSize", gridSize);
        v("passagePositionY", passagePositionY);
    }
};
