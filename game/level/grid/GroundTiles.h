#pragma once
// A level's ground: every tile of its skewed grid as a parallelogram, in a checker of two colours
// (greens unless the level's template sets its world's own), drawn by a GroundRenderer on the level's
// "Ground" child, over the grid's centre.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class GridManager;

class GroundTiles final : public engine::core::Component {
public:
    engine::math::Color lightColor{0.56f, 0.77f, 0.39f, 1.0f};
    engine::math::Color darkColor{0.49f, 0.70f, 0.33f, 1.0f};
    engine::math::Color lineColor{0.46f, 0.66f, 0.31f, 1.0f};
    // Above every level's background, below everything that stands on the grid.
    int sortingOrder = 50;

    template <class V> void Describe(V& v) {
        v("lightColor", lightColor);
        v("darkColor", darkColor);
        v("lineColor", lineColor);
    }

    void Init(const GridManager& grid);
};
