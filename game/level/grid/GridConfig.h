#pragma once
// The geometry of a level's skewed grid, as the authors place it in the world.

#include "engine/assets/Record.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>

struct GridConfig {
    engine::math::Vector3 gridLeftBottomCorner{};
    engine::math::Vector3 gridLeftUpperCorner{};
    engine::math::Vector3 gridRightUpperCorner{};
    engine::math::Vector2Int gridSize{};
    int passagePositionY = 4;

    // Tiles per side at most: the grid keeps a list per tile, and the checker and the path finder
    // count tiles in int. A shipped level is around 10 x 8.
    static constexpr int kMaxGridSide = 256;

    std::optional<engine::assets::RecordFault> ReadFault() const {
        if (gridSize.x > kMaxGridSide || gridSize.y > kMaxGridSide) {
            return engine::assets::RecordFault{
                "gridSize", "a grid has at most " + std::to_string(kMaxGridSide) + " columns and rows, not " +
                                std::to_string(gridSize.x) + " x " + std::to_string(gridSize.y)};
        }
        return std::nullopt;
    }

    template <class V> void Describe(V& v) {
        v("gridLeftBottomCorner", gridLeftBottomCorner);
        v("gridLeftUpperCorner", gridLeftUpperCorner);
        v("gridRightUpperCorner", gridRightUpperCorner);
        v("gridSize", gridSize);
        v("passagePositionY", passagePositionY);
    }
};
