#include "game/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using engine::math::Vector2Int;

namespace {

// A 7 x 5 field, exit on row 2, pig at the left end of the exit row, bombs reaching two tiles.
PlanGrid Field() {
    PlanGrid grid = PlanGrid::Open(7, 5, 2);
    grid.pig = {0, 2};
    grid.bombRadius = 3;
    grid.fuseSeconds = 2.0f;
    grid.tilesPerSecond = 2.5f;
    return grid;
}

bool Contains(const std::vector<Vector2Int>& tiles, Vector2Int tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

} // namespace

TEST(AutoplayPlanner, BlastStopsOnTheFirstObstacleAndAtTheEdge) {
    PlanGrid grid = Field();
    grid.Set({2, 2}, PlanTile::Soft);
    grid.Set({0, 3}, PlanTile::Hard);
    const auto blast = AutoplayPlanner::Blast(grid, {0, 2}, 4);
    EXPECT_TRUE(Contains(blast, {1, 2}));
    EXPECT_TRUE(Contains(blast, {2, 2}));  // hit...
    EXPECT_FALSE(Contains(blast, {3, 2})); // ...and the arm ends there
    EXPECT_TRUE(Contains(blast, {0, 3}));
    EXPECT_FALSE(Contains(blast, {0, 4}));
    EXPECT_FALSE(Contains(blast, {-1, 2}));
    EXPECT_EQ(AutoplayPlanner::Blast(grid, {4, 4}, 1).size(), 1u);
}

TEST(AutoplayPlanner, ChainedBombGoesOffWithTheFirst) {
    PlanGrid grid = Field();
    grid.bombs = {{{1, 1}, 3, 0.5f}, {{3, 1}, 3, 1.8f}};
    const auto danger = AutoplayPlanner::Danger(grid);
    EXPECT_FLOAT_EQ(danger[grid.Index({5, 1})], 0.5f);
    EXPECT_EQ(danger[grid.Index({5, 4})], std::numeric_limits<float>::infinity());
}

TEST(AutoplayPlanner, HeadsForTheKeyThenTheExitAndOut) {
    PlanGrid grid = Field();
    grid.keys = {{3, 2}};
    AutoplayDecision decision = AutoplayPlanner::Plan(grid);
    EXPECT_EQ(decision.target, Vector2Int(1, 2));
    EXPECT_FALSE(decision.placeBomb);

    grid.keys.clear();
    grid.hasKey = true;
    grid.pig = {6, 2};
    EXPECT_EQ(AutoplayPlanner::Plan(grid).target, Vector2Int(7, 2)); // into the pocket past the grid
}

TEST(AutoplayPlanner, PlantsNextToTheBushOverTheKeyThenTakesCover) {
    PlanGrid grid = Field();
    grid.Set({1, 2}, PlanTile::Soft);
    grid.hiddenKeys = {{1, 2}};
    AutoplayDecision decision = AutoplayPlanner::Plan(grid);
    EXPECT_TRUE(decision.placeBomb);
    EXPECT_EQ(decision.intent, "plant");

    grid.bombs = {{{0, 2}, 3, 2.0f}};
    grid.bombReady = false;
    decision = AutoplayPlanner::Plan(grid);
    EXPECT_EQ(decision.intent, "take cover");
    EXPECT_NE(decision.target, Vector2Int(0, 2));
    // Out of the blast, it waits for the bush to go.
    grid.pig = {1, 4};
    decision = AutoplayPlanner::Plan(grid);
    EXPECT_FALSE(decision.placeBomb);
    EXPECT_EQ(decision.intent, "wait for the blast");
}

TEST(AutoplayPlanner, NeverPlantsWithoutAWayOutInTime) {
    PlanGrid grid = Field();
    // A dead end one tile long: the blast covers every tile the pig could reach.
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 5; ++y) {
            grid.Set({x, y}, PlanTile::Hard);
        }
    }
    grid.Set({0, 2}, PlanTile::Free);
    grid.Set({1, 2}, PlanTile::Free);
    grid.Set({2, 2}, PlanTile::Soft);
    grid.hiddenKeys = {{2, 2}};
    const AutoplayDecision decision = AutoplayPlanner::Plan(grid);
    EXPECT_FALSE(decision.placeBomb);
    EXPECT_EQ(decision.intent, "stuck");
}

TEST(AutoplayPlanner, WalksRoundADogAndBombsOneThatBlocksTheWay) {
    PlanGrid grid = Field();
    grid.keys = {{4, 2}};
    grid.enemies = {{{2, 2}}};
    // Round it where the field allows.
    AutoplayDecision decision = AutoplayPlanner::Plan(grid);
    EXPECT_FALSE(decision.placeBomb);
    EXPECT_NE(decision.target, Vector2Int(1, 2));
    // In a corridor the dog can only be bombed, from where a way back stays open.
    for (int x = 0; x < 7; ++x) {
        for (int y : {0, 1, 3, 4}) {
            grid.Set({x, y}, PlanTile::Hard);
        }
    }
    grid.pig = {0, 2};
    grid.enemies = {{{1, 2}}};
    grid.Set({0, 1}, PlanTile::Free);
    grid.Set({0, 0}, PlanTile::Free);
    decision = AutoplayPlanner::Plan(grid);
    EXPECT_TRUE(decision.placeBomb);
    EXPECT_EQ(decision.intent, "bomb an enemy");
}

// A player's plans keep searches from one grid to the next; every decision must still be the one made
// from the grid alone. The grids change as a level does: often not at all, the fuses burning down, now
// and then the pig, a dog, a bomb or an obstacle moving, and now and then a bomb without time.
TEST(AutoplayPlanner, PlansKeptFromTheLastGridDecideAsPlansMadeAfresh) {
    std::mt19937 random(7);
    const auto roll = [&random](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    PlanGrid grid = PlanGrid::Open(11, 7, 3);
    grid.bombRadius = 3;
    grid.fuseSeconds = 2.0f;
    grid.tilesPerSecond = 2.5f;
    grid.hiddenKeys = {{8, 1}, {9, 5}};
    for (int x = 1; x < 11; x += 2) {
        for (int y = 1; y < 7; y += 2) {
            grid.Set({x, y}, PlanTile::Hard);
        }
    }
    grid.Set({8, 1}, PlanTile::Soft);
    grid.Set({9, 5}, PlanTile::Soft);
    grid.Set({4, 3}, PlanTile::Soft);
    grid.enemies = {{{6, 0}}, {{10, 4}, true, false, {-1, 0}, 3, 1}};
    const auto freeTile = [&] {
        for (;;) {
            const Vector2Int tile{roll(11), roll(7)};
            if (grid.At(tile) == PlanTile::Free) {
                return tile;
            }
        }
    };

    AutoplayPlanner::Memory memory;
    int kept = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        for (PlanBomb& bomb : grid.bombs) {
            bomb.secondsLeft = std::max(0.0f, bomb.secondsLeft - 1.0f / 60.0f);
        }
        switch (roll(48)) {
        case 0:
            grid.pig = freeTile();
            break;
        case 1:
            grid.enemies[static_cast<size_t>(roll(2))].tile = freeTile();
            break;
        case 2:
            if (grid.bombs.size() < 3) {
                grid.bombs.push_back({freeTile(), 2 + roll(2), 2.0f});
            }
            break;
        case 3:
            if (!grid.bombs.empty()) {
                grid.bombs.erase(grid.bombs.begin());
            }
            break;
        case 4: {
            const Vector2Int tile{roll(11), roll(7)};
            if (grid.At(tile) != PlanTile::Hard && tile != grid.pig) {
                grid.Set(tile, grid.At(tile) == PlanTile::Free ? PlanTile::Soft : PlanTile::Breaking);
            }
            break;
        }
        case 5:
            grid.keys = grid.keys.empty() ? std::vector<Vector2Int>{freeTile()} : std::vector<Vector2Int>{};
            break;
        case 6:
            grid.hasKey = !grid.hasKey;
            break;
        case 7:
            grid.bombReady = !grid.bombReady;
            break;
        case 8:
            if (!grid.bombs.empty()) {
                grid.bombs.back().secondsLeft = std::numeric_limits<float>::infinity();
            }
            break;
        case 9:
        case 10:
        case 11: {
            // An enemy walks a tile (the searches may go on where it walks far from them).
            PlanEnemy& enemy = grid.enemies[static_cast<size_t>(roll(2))];
            const Vector2Int step =
                enemy.tile + std::array<Vector2Int, 4>{Vector2Int{0, 1}, {0, -1}, {1, 0}, {-1, 0}}[roll(4)];
            if (grid.At(step) == PlanTile::Free) {
                enemy.tile = step;
            }
            break;
        }
        case 12:
            grid.enemies[1].look = {-grid.enemies[1].look.y, grid.enemies[1].look.x};
            break;
        case 13:
            grid.enemies[0].harmless = !grid.enemies[0].harmless;
            break;
        default:
            ++kept;
            break;
        }
        const AutoplayDecision fresh = AutoplayPlanner::Plan(grid);
        const AutoplayDecision remembered = AutoplayPlanner::Plan(grid, memory);
        ASSERT_EQ(remembered.target, fresh.target) << "frame " << frame;
        ASSERT_EQ(remembered.placeBomb, fresh.placeBomb) << "frame " << frame;
        ASSERT_EQ(remembered.intent, fresh.intent) << "frame " << frame;
        ASSERT_EQ(remembered.route, fresh.route) << "frame " << frame;
    }
    EXPECT_GT(kept, 2000); // most frames change nothing but the fuses, as in play
}
