#pragma once
// Breadth-first searches over a level's grid. Only obstacles and the grid's edge block; characters,
// keys and bombs do not. Neighbours are tried up, down, left, right, so among equally short paths the
// first one found in that order wins, and every search gives the same answer on every run.

#include "engine/math/Vector2Int.h"
#include "game/level/grid/TileRect.h"

#include <array>
#include <optional>
#include <vector>

class GridManager;
class Level;

class Pathfinder final {
public:
    using Path = std::vector<engine::math::Vector2Int>;

    static constexpr int kDefaultMaxRadius = 200;

    // From `from` to `to`, both included; none when `to` is blocked, unreachable or more than
    // `maxRadius` steps away.
    static std::optional<Path> FindPath(engine::math::Vector2Int from, engine::math::Vector2Int to,
                                        const Level& level, int maxRadius = kDefaultMaxRadius);
    static std::optional<Path> FindPath(engine::math::Vector2Int from, engine::math::Vector2Int to,
                                        const GridManager& grid, int maxRadius = kDefaultMaxRadius);

    // Every free tile whose search distance from `from` lies in [minRadius, maxRadius] and that the
    // rectangle (if any) contains, in discovery order. `from` itself is never listed; the search still
    // runs through tiles outside the rectangle.
    static Path GetAvailablePoints(engine::math::Vector2Int from, const Level& level, int minRadius = 0,
                                   int maxRadius = kDefaultMaxRadius,
                                   std::optional<TileRect> rect = std::nullopt);
    static Path GetAvailablePoints(engine::math::Vector2Int from, const GridManager& grid, int minRadius = 0,
                                   int maxRadius = kDefaultMaxRadius,
                                   std::optional<TileRect> rect = std::nullopt);

    static std::array<engine::math::Vector2Int, 4> Directions(engine::math::Vector2Int point);
};
