/*
 * Checks the grid search behind character movement: shortest paths between two tiles, and lists of
 * tiles within a band of distances. The first tests fix exact results on small grids, including
 * the order in which equally near tiles are found, since that order decides which of several
 * shortest paths is returned. The final test compares both searches with a slow reference written
 * here, on random fields whose obstacles are added and removed. The reference reads the objects on
 * each tile, so it shows up any disagreement with the pathfinder's own record of blocked tiles.
 */
#include "game/characters/movement/Pathfinder.h"

#include "tests/game/level/grid/GridFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using engine::math::Vector2Int;
using grid_test::GridTest;
using grid_test::SquareConfig;
using Path = Pathfinder::Path;

TEST_F(GridTest, PathToItselfIsOneTileAndABlockedTargetHasNone) {
    MakeLevel(SquareConfig(3, 3));
    EXPECT_EQ(Pathfinder::FindPath({1, 1}, {1, 1}, *level), Path{Vector2Int(1, 1)});
    PlaceObstacle({2, 2}, true);
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {2, 2}, *level), std::nullopt);
    // Columns run from 0 to 2, so x = 3 is the first one outside.
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 0}, *level), std::nullopt) << "outside the grid";
}

TEST_F(GridTest, UpwardNeighbourIsTriedFirst) {
    MakeLevel(SquareConfig(3, 3));
    // Both (0,1) and (1,0) lead to (1,1) in two steps. Up is tried before right, so (0,1) is found
    // first and becomes the predecessor.
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {1, 1}, *level), (Path{{0, 0}, {0, 1}, {1, 1}}));
    // Down before left before right.
    EXPECT_EQ(Pathfinder::FindPath({2, 2}, {1, 1}, *level), (Path{{2, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Pathfinder::FindPath({2, 0}, {1, 1}, *level), (Path{{2, 0}, {2, 1}, {1, 1}}));
}

TEST_F(GridTest, MaxRadiusLimitsHowFarAPathReaches) {
    MakeLevel(SquareConfig(5, 1));
    // The radius counts steps, not tiles: radius 2 allows a path of three tiles, and the four-tile
    // path to (3,0) needs radius 3.
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {2, 0}, *level, 2), (Path{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 0}, *level, 2), std::nullopt);
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 0}, *level, 3)->size(), 4u);
}

TEST_F(GridTest, PathsGoAroundTheStoneLattice) {
    // Stones from (1, 1), three along x and two along y, one free tile between: (1, 1), (1, 3), (3, 1),
    // (3, 3), (5, 1), (5, 3).
    MakeLevel(SquareConfig(7, 5));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            PlaceObstacle({1 + 2 * i, 1 + 2 * j});
        }
    }
    // Characters and keys on a tile do not block it.
    auto& dog = engine::core::GameObject::Create("dog");
    // The dog stands on (0,2), which the expected path crosses.
    grid->AddObjectToGrid({0, 2}, &dog);

    const auto path = Pathfinder::FindPath({0, 0}, {2, 2}, *level);
    ASSERT_TRUE(path);
    // (2,2) can be reached in four steps through (1,2) or (2,1). The upward branch is explored
    // first, so (0,2) is found before (2,0) and (1,2) before (2,1).
    EXPECT_EQ(*path, (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 3}, *level), std::nullopt);
    // The stones' tiles are never listed; every free tile is, since the lattice leaves no pocket.
    const Path all = Pathfinder::GetAvailablePoints({0, 0}, *level);
    // 35 tiles less 6 stones less the start, which is not listed: 28.
    EXPECT_EQ(all.size(), 7u * 5u - 6u - 1u);
}

TEST_F(GridTest, AvailablePointsListABandInDiscoveryOrder) {
    MakeLevel(SquareConfig(3, 3));
    // From the centre: distance 1 is the cross, distance 2 the corners.
    EXPECT_EQ(Pathfinder::GetAvailablePoints({1, 1}, *level, 0, 1), (Path{{1, 2}, {1, 0}, {0, 1}, {2, 1}}));
    // The corners follow the order of the cross: (1,2) yields (0,2) and (2,2), then (1,0) yields
    // (0,0) and (2,0).
    EXPECT_EQ(Pathfinder::GetAvailablePoints({1, 1}, *level, 2, 3), (Path{{0, 2}, {2, 2}, {0, 0}, {2, 0}}));

    MakeLevel(SquareConfig(5, 1));
    PlaceObstacle({4, 0});
    // Both ends of the band are included. The stone on (4,0) makes 3 the largest distance here, so
    // the band from 5 to 9 is empty.
    EXPECT_EQ(Pathfinder::GetAvailablePoints({0, 0}, *level, 2, 3), (Path{{2, 0}, {3, 0}}));
    EXPECT_TRUE(Pathfinder::GetAvailablePoints({0, 0}, *level, 5, 9).empty());
}

TEST_F(GridTest, RectangleFiltersTheResultButNotTheSearch) {
    MakeLevel(SquareConfig(5, 1));
    // Tiles 1 and 2 lie outside the rectangle; the search still runs through them to 3 and 4.
    const TileRect rect{3, 0, 2, 1};
    EXPECT_EQ(Pathfinder::GetAvailablePoints({0, 0}, *level, 0, 200, rect), (Path{{3, 0}, {4, 0}}));
    EXPECT_EQ(Pathfinder::GetAvailablePoints({0, 0}, *level, 4, 200, rect), (Path{{4, 0}}));
    EXPECT_TRUE(rect.Contains({3, 0}));
    EXPECT_FALSE(rect.Contains({5, 0}));
    EXPECT_FALSE(rect.Contains({3, 1}));
}

TEST_F(GridTest, SearchFromTheOpenExitReachesBackIntoTheGrid) {
    MakeLevel(SquareConfig(3, 3));
    // The start may lie outside the grid, as only the tiles stepped onto are tested. From (-5,-5)
    // no neighbour is inside, so nothing is found.
    EXPECT_EQ(Pathfinder::FindPath({3, 1}, {1, 1}, *level), (Path{{3, 1}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Pathfinder::GetAvailablePoints({3, 1}, *level, 0, 1), (Path{{2, 1}}));
    EXPECT_TRUE(Pathfinder::GetAvailablePoints({-5, -5}, *level).empty());
}

TEST(Pathfinder, DirectionsListNeighboursUpDownLeftRight) {
    // The tie-breaking expected in the path tests rests on this order.
    const auto neighbours = Pathfinder::Directions({4, 7});
    EXPECT_EQ(neighbours[0], Vector2Int(4, 8));
    EXPECT_EQ(neighbours[1], Vector2Int(4, 6));
    EXPECT_EQ(neighbours[2], Vector2Int(3, 7));
    EXPECT_EQ(neighbours[3], Vector2Int(5, 7));
}

namespace {

// The searches as the rules state them, asking the tile's objects themselves for an obstacle (the
// slow way, which the pathfinder's flags must agree with).
bool Blocked(const GridManager& grid, Vector2Int tile) {
    return grid.TileOutOfGrid(tile) || grid.GetComponentFromTile<Obstacle>(tile) != nullptr;
}

// A breadth-first search, one layer of equal distance at a time. The start is never tested for
// being blocked, which lets a search begin off the grid or on an obstacle.
std::vector<std::pair<Vector2Int, Vector2Int>> Layers(const GridManager& grid, Vector2Int from,
                                                      int maxRadius) {
    // Each reached tile with its predecessor, in discovery order; layer k holds distance k.
    std::vector<std::pair<Vector2Int, Vector2Int>> reached;
    // The start counts as seen from the beginning, so it is never reported as reached.
    std::vector<Vector2Int> seen{from};
    std::vector<Vector2Int> frontier{from};
    for (int layer = 1; !frontier.empty() && layer <= maxRadius; ++layer) {
        std::vector<Vector2Int> next;
        for (const Vector2Int tile : frontier) {
            for (const Vector2Int n : Pathfinder::Directions(tile)) {
                if (Blocked(grid, n) || std::find(seen.begin(), seen.end(), n) != seen.end()) {
                    continue;
                }
                // Marked when found, not when expanded, so a tile keeps its first predecessor and
                // appears once.
                seen.push_back(n);
                reached.emplace_back(n, tile);
                next.push_back(n);
            }
        }
        frontier = next;
    }
    return reached;
}

std::optional<Path> ReferencePath(const GridManager& grid, Vector2Int from, Vector2Int to, int maxRadius) {
    // Answered before the search, so a tile has a path to itself even when it is blocked or off
    // the grid.
    if (from == to) {
        return Path{to};
    }
    const auto reached = Layers(grid, from, maxRadius);
    auto at = std::find_if(reached.begin(), reached.end(), [&](const auto& r) { return r.first == to; });
    if (at == reached.end()) {
        return std::nullopt;
    }
    Path path{to};
    // Each predecessor is either the start or a reached tile with its own entry, so the lookup
    // finds one and the chain ends at the start. The path is gathered backwards and reversed
    // afterwards.
    while (path.back() != from) {
        const Vector2Int tile = path.back();
        path.push_back(std::find_if(reached.begin(), reached.end(), [&](const auto& r) {
                           return r.first == tile;
                       })->second);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

Path ReferencePoints(const GridManager& grid, Vector2Int from, int minRadius, int maxRadius) {
    // Distances come from walking the predecessors back.
    const auto reached = Layers(grid, from, maxRadius);
    Path points;
    for (const auto& [tile, before] : reached) {
        // A tile whose predecessor is the start has distance 1, and each further step back adds
        // one: for start, a, b the walk from b goes to a, then to the start, giving 2.
        int distance = 1;
        for (Vector2Int at = before; at != from; ++distance) {
            at = std::find_if(reached.begin(), reached.end(), [&](const auto& r) {
                     return r.first == at;
                 })->second;
        }
        if (distance >= minRadius) {
            points.push_back(tile);
        }
    }
    return points;
}

} // namespace

TEST_F(GridTest, SearchesAgreeWithTheRulesOnRandomFieldsAsObstaclesComeAndGo) {
    // The fixed seed repeats the same fields on each run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(22);
    // Gives 0 to below - 1; below must be at least 1, or the distribution's range would be
    // invalid.
    auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int width = 1 + pick(14);
        const int height = 1 + pick(10);
        MakeLevel(SquareConfig(width, height));
        std::vector<engine::core::GameObject*> stones;
        // Tiles are drawn independently, so several objects can share one and a tile may stay
        // blocked after one of its stones goes.
        for (int i = pick(width * height); i > 0; --i) {
            const Vector2Int tile{pick(width), pick(height)};
            if (pick(4) == 0) {
                // A character or a key stands on a tile without blocking it.
                grid->AddObjectToGrid(tile, &engine::core::GameObject::Create("walker", levelObject));
                continue;
            }
            engine::core::GameObject* stone = nullptr;
            // About a third of the stones get their Obstacle through Init directly, the rest
            // through the fixture's helper, so both ways are compared.
            if (pick(3) == 0) {
                stone = &engine::core::GameObject::Create("registered", levelObject);
                stone->AddComponent<Obstacle>().Init(level, tile);
            } else {
                stone = &PlaceObstacle(tile);
            }
            // The removal below finds the stone's tile from its world position, so it must be set
            // to the tile's centre.
            stone->GetTransform().SetPosition(
                {static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f, 0.0f});
            stones.push_back(stone);
        }
        // Some go: taken off their tile, blown up this frame (still listed), or only their obstacle
        // part destroyed.
        for (engine::core::GameObject* stone : stones) {
            // Three of six outcomes change something; the rest leave the stone standing. No frame
            // is run before the queries, so they meet the grid in the middle of these changes.
            switch (pick(6)) {
            case 0:
                grid->RemoveObjectFromGrid(grid->GetTileFromWorldPosition(stone->GetTransform().Position()),
                                           stone);
                break;
            case 1:
                engine::core::GameObject::Destroy(stone);
                break;
            case 2:
                engine::core::GameObject::Destroy(stone->GetComponent<Obstacle>());
                break;
            default:
                break;
            }
        }
        for (int query = 0; query < 20; ++query) {
            // Starts and targets a little off the grid too.
            const Vector2Int from{pick(width + 2) - 1, pick(height + 2) - 1};
            const Vector2Int to{pick(width + 2) - 1, pick(height + 2) - 1};
            const int maxRadius = 1 + pick(width + height);
            // The minimum may exceed the maximum, which must give an empty list in both searches.
            const int minRadius = pick(4);
            EXPECT_EQ(Pathfinder::FindPath(from, to, *level, maxRadius),
                      ReferencePath(*grid, from, to, maxRadius))
                << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
            EXPECT_EQ(Pathfinder::GetAvailablePoints(from, *level, minRadius, maxRadius),
                      ReferencePoints(*grid, from, minRadius, maxRadius))
                << "from (" << from.x << ", " << from.y << ")";
        }
        // The level and the objects created under it are destroyed, and a frame is run, before the
        // next round builds its own.
        engine::core::GameObject::Destroy(levelObject);
        harness.RunFrames(1);
    }
}
