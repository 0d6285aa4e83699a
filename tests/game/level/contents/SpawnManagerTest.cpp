/*
 * Checks what a level's spawn manager creates from its config: the lattice of stones, the single
 * placed objects and the keys. Each test edits a small config, makes the level, preloads it, and
 * then reads the result from the tiles, from the manager's lists or from the log. Removals finish
 * at the end of a frame or after a destroy sequence, so tests that look at what is left run the
 * harness first.
 */
#include "ContentsFixture.h"
#include "engine/math/Vector2Int.h"
#include "game/level/contents/Bush.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Obstacle.h"

using engine::core::LogLevel;
using engine::math::Vector2Int;

namespace {

// One free tile between stones makes a step of 2, so three columns from x = 1 stand at 1, 3 and 5,
// and two rows at y = 1 and 3: six stones in all.
LevelConfig LatticeLevel() {
    LevelConfig config = ContentsTest::SmallLevel();
    auto& stones = config.spawnConfig.stonesSpawnConfig;
    stones.stonePrefab = "Stone";
    stones.firstStonePosition = {1, 1};
    stones.numberOfStones = {3, 2};
    stones.tilesBetweenStones = {1, 1};
    return config;
}

} // namespace

TEST_F(ContentsTest, StoneLatticeRunsAlongYInsideXInCreationOrder) {
    Level& level = MakeLevel(LatticeLevel());
    level.PreloadLevel();

    std::vector<Vector2Int> tiles;
    for (const auto& stone : level.GetSpawnManager()->InitialStones()) {
        ASSERT_NE(stone.Get(), nullptr);
        tiles.push_back(stone->GetComponent<Obstacle>()->Position());
    }
    // y changes fastest: a whole column is created before x moves on. Other tests index
    // InitialStones by this order.
    const std::vector<Vector2Int> expected{{1, 1}, {1, 3}, {3, 1}, {3, 3}, {5, 1}, {5, 3}};
    EXPECT_EQ(tiles, expected);
    // Each stands at its tile's centre, under the level's "Objects" root, and is listed on its tile.
    const auto* first = level.GetSpawnManager()->InitialStones().front().Get();
    EXPECT_EQ(first->Parent(), level.GetSpawnManager()->ObjectsRoot());
    EXPECT_EQ(first->Parent()->Name(), "Objects");
    // A tile is one unit wide, so the centre of tile 1 lies at 1 + 0.5.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, 1.5f);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 1.5f);
    EXPECT_EQ(ObjectsOn(level, {3, 3}).size(), 1u);
    EXPECT_EQ(level.GetSpawnManager()->Objects().size(), 6u);
}

TEST_F(ContentsTest, PlacedObjectTakesAStonesPlaceAndNothingElse) {
    LevelConfig config = LatticeLevel();
    // (3, 1) holds the third stone of the lattice, while (2, 2) lies in a gap, so one bush
    // replaces a stone and the other just adds itself.
    config.spawnConfig.objects = {{{3, 1}, "Bush"}, {{2, 2}, "Bush"}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();
    harness.RunFrames(1); // the replaced stone goes at the end of the frame

    EXPECT_EQ(CountOf<Bush>(level), 2);
    EXPECT_EQ(level.GetSpawnManager()->Objects().size(), 7u); // 6 stones - 1 + 2 bushes
    ASSERT_EQ(ObjectsOn(level, {3, 1}).size(), 1u);
    EXPECT_NE(ObjectsOn(level, {3, 1}).front()->GetComponent<Bush>(), nullptr);
    // The entry stays in the list as an empty handle, so the indexes of the other stones do not
    // shift.
    EXPECT_EQ(level.GetSpawnManager()->InitialStones()[2].Get(), nullptr); // the replaced one reads as gone
    EXPECT_EQ(level.GetSpawnManager()->Bushes().size(), 2u);
}

TEST_F(ContentsTest, CreationFailuresAreLoggedAndTheSpawnGoesOn) {
    LevelConfig config = SmallLevel();
    // The first three entries cannot be created. The valid one comes last on purpose: the single
    // bush counted below shows that the loop went past the failures.
    config.spawnConfig.objects = {
        {{1, 1}, ""}, {{9, 9}, "Bush"}, {{2, 2}, "NoSuchTemplate"}, {{3, 3}, "Bush"}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Object was not instantiated as the prefab was null."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Object was not instantiated as the indexes were out of range - Bush"));
    EXPECT_EQ(CountOf<Bush>(level), 1);

    // Without replacing, a tile outside is accepted: listed among the objects, on no tile.
    auto* outside = level.GetSpawnManager()->InstantiateOnGrid(Templates::Find("Key"), {-2, 0});
    ASSERT_NE(outside, nullptr);
    // Tile -2 plus half a tile gives -1.5, so the position follows the same rule off the grid.
    EXPECT_FLOAT_EQ(outside->GetTransform().Position().x, -1.5f);
    EXPECT_EQ(CountOf<Key>(level), 1);
}

TEST_F(ContentsTest, KeysShowOnFreeTilesHideUnderWhatCanBeBlownUpAndNeverUnderStone) {
    LevelConfig config = LatticeLevel();
    config.spawnConfig.objects = {{{2, 2}, "Bush"}};
    config.spawnConfig.keyConfig.points = {{0, 0}, {2, 2}, {1, 1}, {7, 2}, {4, 4}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();

    // (0, 0) and (4, 4) are free; (2, 2) waits under the bush; (1, 1) is stone; (7, 2) is off the grid.
    EXPECT_EQ(CountOf<Key>(level), 2);
    auto* bush = ObjectsOn(level, {2, 2}).front()->GetComponent<Bush>();
    bush->Explode();
    ASSERT_EQ(CountOf<Key>(level), 3); // at once, while the bush still stands
    // The bush and the key it released share the tile until the destroy sequence ends.
    EXPECT_EQ(ObjectsOn(level, {2, 2}).size(), 2u);

    // A stone survives the explosion, so the key point beneath it yields nothing and the count
    // stays at 3.
    ObjectsOn(level, {1, 1}).front()->GetComponent<Obstacle>()->Explode();
    harness.RunFor(2.0);
    EXPECT_EQ(CountOf<Key>(level), 3);
    // After 2 s the bush is gone and the key has the tile to itself.
    ASSERT_EQ(ObjectsOn(level, {2, 2}).size(), 1u);
    EXPECT_NE(ObjectsOn(level, {2, 2}).front()->GetComponent<Key>(), nullptr);
}

TEST_F(ContentsTest, ContentsAreCreatedOnce) {
    Level& level = MakeLevel(LatticeLevel());
    level.PreloadLevel();
    level.PreloadLevel();
    // The second preload creates nothing and leaves one warning in the log.
    EXPECT_EQ(level.GetSpawnManager()->Objects().size(), 6u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
