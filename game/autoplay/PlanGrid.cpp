/*
 * Builds a grid with each tile free and scans the bomb list for a tile; a negative side yields an
 * empty tile table, though `size` keeps it.
 */
#include "game/autoplay/PlanGrid.h"

#include <algorithm>

PlanGrid PlanGrid::Open(int width, int height, int passageY) {
    PlanGrid grid;
    grid.size = {width, height};
    grid.passageY = passageY;
    grid.tiles.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)),
                      PlanTile::Free);
    return grid;
}

bool PlanGrid::HasBomb(engine::math::Vector2Int tile) const {
    return std::any_of(bombs.begin(), bombs.end(),
                       [tile](const PlanBomb& bomb) { return bomb.tile == tile; });
}
