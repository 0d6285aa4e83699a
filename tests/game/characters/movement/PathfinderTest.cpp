#include "game/characters/movement/Pathfinder.h"

#include "tests/game/level/grid/GridFixture.h"

#include <gtest/gtest.h>
#include <optional>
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
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 0}, *level), std::nullopt) << "outside the grid";
}

TEST_F(GridTest, UpwardNeighbourIsTriedFirst) {
    MakeLevel(SquareConfig(3, 3));
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {1, 1}, *level), (Path{{0, 0}, {0, 1}, {1, 1}}));
    // Down before left before right.
    EXPECT_EQ(Pathfinder::FindPath({2, 2}, {1, 1}, *level), (Path{{2, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Pathfinder::FindPath({2, 0}, {1, 1}, *level), (Path{{2, 0}, {2, 1}, {1, 1}}));
}

TEST_F(GridTest, MaxRadiusLimitsHowFarAPathReaches) {
    MakeLevel(SquareConfig(5, 1));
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
    grid->AddObjectToGrid({0, 2}, &dog);

    const auto path = Pathfinder::FindPath({0, 0}, {2, 2}, *level);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Pathfinder::FindPath({0, 0}, {3, 3}, *level), std::nullopt);
    // The stones' tiles are never listed; every free tile is, since the lattice leaves no pocket.
    const Path all = Pathfinder::GetAvailablePoints({0, 0}, *level);
    EXPECT_EQ(all.size(), 7u * 5u - 6u - 1u);
}

TEST_F(GridTest, AvailablePointsListABandInDiscoveryOrder) {
    MakeLevel(SquareConfig(3, 3));
    // From the centre: distance 1 is the cross, distance 2 the corners.
    EXPECT_EQ(Pathfinder::GetAvailablePoints({1, 1}, *level, 0, 1), (Path{{1, 2}, {1, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(Pathfinder::GetAvailablePoints({1, 1}, *level, 2, 3), (Path{{0, 2}, {2, 2}, {0, 0}, {2, 0}}));

    MakeLevel(SquareConfig(5, 1));
    PlaceObstacle({4, 0});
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
    EXPECT_EQ(Pathfinder::FindPath({3, 1}, {1, 1}, *level), (Path{{3, 1}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Pathfinder::GetAvailablePoints({3, 1}, *level, 0, 1), (Path{{2, 1}}));
    EXPECT_TRUE(Pathfinder::GetAvailablePoints({-5, -5}, *level).empty());
}

TEST(Pathfinder, DirectionsListNeighboursUpDownLeftRight) {
    const auto neighbours = Pathfinder::Directions({4, 7});
    EXPECT_EQ(neighbours[0], Vector2Int(4, 8));
    EXPECT_EQ(neighbours[1], Vector2Int(4, 6));
    EXPECT_EQ(neighbours[2], Vector2Int(3, 7));
    EXPECT_EQ(neighbours[3], Vector2Int(5, 7));
}
