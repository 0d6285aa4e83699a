#include "game/characters/movement/Pathfinder.h"

#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/VectorUtility.h"

#include <algorithm>
#include <cstdint>

using engine::math::Vector2Int;

namespace {

// The search tables of one call: the direction index that led to each tile (its back step is the
// reverse), and whether the tile was reached. Only tiles inside the grid ever index them.
struct SearchTables {
    explicit SearchTables(Vector2Int size)
        : height(size.y),
          cameFrom(static_cast<size_t>(std::max(size.x, 0)) * static_cast<size_t>(std::max(size.y, 0)), 0),
          visited(cameFrom.size(), 0) {}

    size_t Index(Vector2Int tile) const {
        return static_cast<size_t>(tile.x) * static_cast<size_t>(height) + static_cast<size_t>(tile.y);
    }

    int32_t height;
    std::vector<uint8_t> cameFrom;
    std::vector<uint8_t> visited;
};

// Ends at `from` itself, which may lie off the grid and so has no entry in the tables.
Pathfinder::Path ConstructPath(const SearchTables& tables, Vector2Int from, Vector2Int to) {
    Pathfinder::Path path;
    Vector2Int current = to;
    for (;;) {
        path.push_back(current);
        if (current == from) {
            break;
        }
        current = current - VectorUtility::Directions[tables.cameFrom[tables.Index(current)]];
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// A start off the grid (the pig in the open exit) is searched from but never entered again, since
// tiles off the grid are skipped; it has no mark to set.
void MarkStart(SearchTables& tables, const GridManager& grid, Vector2Int from) {
    if (!grid.TileOutOfGrid(from)) {
        tables.visited[tables.Index(from)] = 1;
    }
}

// The layered breadth-first walk both searches share: every newly reached tile gets its back step and
// is handed to `reached` with its distance; the walk ends when `reached` says so (true) or after
// `maxRadius` layers. `free` says whether a tile inside the grid may be entered.
template <class Free, class Reached>
bool Walk(const GridManager& grid, SearchTables& tables, Vector2Int from, int maxRadius, Free&& free,
          Reached&& reached) {
    MarkStart(tables, grid, from);
    const Vector2Int size = grid.GridSize();
    std::vector<Vector2Int> frontier{from};
    std::vector<Vector2Int> next;
    for (int layer = 1; !frontier.empty() && layer <= maxRadius; ++layer) {
        next.clear();
        for (const Vector2Int tile : frontier) {
            for (size_t direction = 0; direction < VectorUtility::Directions.size(); ++direction) {
                const auto d = static_cast<uint8_t>(direction);
                const Vector2Int neighbour = tile + VectorUtility::Directions[direction];
                if (neighbour.x < 0 || neighbour.y < 0 || neighbour.x >= size.x || neighbour.y >= size.y) {
                    continue;
                }
                const size_t index = tables.Index(neighbour);
                if (tables.visited[index] != 0 || !free(neighbour, index)) {
                    continue;
                }
                tables.visited[index] = 1;
                tables.cameFrom[index] = d;
                if (reached(neighbour, layer)) {
                    return true;
                }
                next.push_back(neighbour);
            }
        }
        std::swap(frontier, next);
    }
    return false;
}

// The grid's obstacle flags, or, for a grid whose set-up failed and so has no table, its queries tile
// by tile, which answer for it as they always do.
template <class Reached>
bool Search(const GridManager& grid, SearchTables& tables, Vector2Int from, int maxRadius,
            Reached&& reached) {
    if (grid.IsInitialised()) {
        return Walk(
            grid, tables, from, maxRadius,
            [&grid](Vector2Int, size_t index) { return !grid.TileIndexHasObstacle(index); }, reached);
    }
    return Walk(
        grid, tables, from, maxRadius,
        [&grid](Vector2Int tile, size_t) { return !grid.TileIsOccupied(tile); }, reached);
}

} // namespace

std::array<Vector2Int, 4> Pathfinder::Directions(Vector2Int point) {
    std::array<Vector2Int, 4> neighbours;
    for (size_t i = 0; i < neighbours.size(); ++i) {
        neighbours[i] = point + VectorUtility::Directions[i];
    }
    return neighbours;
}

std::optional<Pathfinder::Path> Pathfinder::FindPath(Vector2Int from, Vector2Int to, const Level& level,
                                                     int maxRadius) {
    const GridManager* grid = level.GetGridManager();
    if (grid == nullptr) {
        return std::nullopt;
    }
    return FindPath(from, to, *grid, maxRadius);
}

std::optional<Pathfinder::Path> Pathfinder::FindPath(Vector2Int from, Vector2Int to, const GridManager& grid,
                                                     int maxRadius) {
    if (from == to) {
        return Path{to};
    }
    if (grid.TileOutOfGrid(to)) {
        return std::nullopt;
    }
    SearchTables tables(grid.GridSize());
    const bool found =
        Search(grid, tables, from, maxRadius, [&](Vector2Int tile, int) { return tile == to; });
    return found ? std::optional<Path>(ConstructPath(tables, from, to)) : std::nullopt;
}

Pathfinder::Path Pathfinder::GetAvailablePoints(Vector2Int from, const Level& level, int minRadius,
                                                int maxRadius, std::optional<TileRect> rect) {
    const GridManager* grid = level.GetGridManager();
    if (grid == nullptr) {
        return {};
    }
    return GetAvailablePoints(from, *grid, minRadius, maxRadius, rect);
}

Pathfinder::Path Pathfinder::GetAvailablePoints(Vector2Int from, const GridManager& grid, int minRadius,
                                                int maxRadius, std::optional<TileRect> rect) {
    Path result;
    SearchTables tables(grid.GridSize());
    Search(grid, tables, from, maxRadius, [&](Vector2Int tile, int layer) {
        if (layer >= minRadius && (!rect || rect->Contains(tile))) {
            result.push_back(tile);
        }
        return false;
    });
    return result;
}
