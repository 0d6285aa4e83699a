/*
 * Checks how objects enter and leave the grid's tile lists over their lifetime. Level contents
 * such as keys and stones register with both their tile and the spawn manager while enabled, and
 * drop out of both when disabled or destroyed. Moving characters instead follow their transform:
 * the controller turns the position into a tile, swaps the registration and raises an event when
 * the place changes. Destruction takes effect once a frame has run, so those checks come after
 * RunFrames.
 */
#include "GridFixture.h"
#include "game/level/contents/Key.h"
#include "game/level/grid/PositionInGridController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using engine::core::GameObject;
using engine::math::Vector2Int;
using grid_test::ExampleConfig;
using grid_test::GridTest;

namespace {

// Exactly one entry is required, so a missing object and a doubled one both fail. Tile lists keep
// duplicates, which makes the second case a real possibility.
bool Listed(const std::vector<GameObject*>& objects, const GameObject& object) {
    return std::count(objects.begin(), objects.end(), &object) == 1;
}

} // namespace

TEST_F(GridTest, GridObjectIsListedWhileEnabled) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& object = GameObject::Create("key", levelObject);
    auto& key = object.AddComponent<Key>();
    const Vector2Int tile{2, 5};
    // Enabled before it knows its level: nothing to register with yet.
    EXPECT_TRUE(spawnManager->Objects().empty());

    // Init supplies the level and tile that were missing when the component was enabled, so it has
    // to do the registering itself.
    key.Init(level, tile);
    EXPECT_EQ(key.GetLevel(), level);
    EXPECT_EQ(key.Position(), tile);
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile(tile), object));
    EXPECT_TRUE(Listed(spawnManager->Objects(), object));

    // Deactivating the object must clear both lists, and reactivating must restore both from the
    // remembered level and tile.
    object.SetActive(false);
    EXPECT_FALSE(g.TileHasAnyObject(tile));
    EXPECT_TRUE(spawnManager->Objects().empty());
    object.SetActive(true);
    key.SetEnabled(true); // enabling what is already enabled must not list it twice
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile(tile), object));
    EXPECT_TRUE(Listed(spawnManager->Objects(), object));

    // Moved by a second Init: the old tile forgets it.
    key.Init(level, {3, 5});
    EXPECT_FALSE(g.TileHasAnyObject(tile));
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile({3, 5}), object));

    GameObject::Destroy(&object);
    harness.RunFrames(1);
    EXPECT_FALSE(g.TileHasAnyObject({3, 5}));
    EXPECT_TRUE(spawnManager->Objects().empty());
}

TEST_F(GridTest, GridObjectOutsideTheGridIsListedOnTheLevelOnly) {
    MakeLevel(ExampleConfig());
    auto& object = GameObject::Create("stone", levelObject);
    // Row 7 exists but column 7 does not, as the columns run from 0 to 4. The tile registration
    // has no effect, and the spawn manager must still know the object.
    object.AddComponent<Obstacle>().Init(level, {7, 7});
    EXPECT_TRUE(Listed(spawnManager->Objects(), object));
}

TEST_F(GridTest, MovingCharacterIsRegisteredOnTheTileUnderIt) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& pig = GameObject::Create("pig");
    pig.GetTransform().SetPosition(g.GetTileCenter({1, 1}));
    auto& controller = pig.AddComponent<PositionInGridController>();
    int changes = 0;
    // Subscribing before Init makes the first registration count as change 1.
    controller.PositionInGridChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(controller.PositionInGrid(), PositionInGridController::kNoTile);

    controller.Init(&g);
    EXPECT_EQ(controller.PositionInGrid(), Vector2Int(1, 1));
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile({1, 1}), pig));
    EXPECT_EQ(changes, 1);

    // Same tile: nothing happens.
    controller.ChangeCurrentPositionInGrid();
    // The tile can be worked out from the transform or passed in; both forms must notice that
    // nothing has changed.
    controller.ChangeCurrentPositionInGrid(Vector2Int{1, 1});
    EXPECT_EQ(changes, 1);

    pig.GetTransform().SetPosition(g.GetTileCenter({1, 2}));
    controller.ChangeCurrentPositionInGrid();
    EXPECT_EQ(controller.PositionInGrid(), Vector2Int(1, 2));
    EXPECT_FALSE(g.TileHasAnyObject({1, 1}));
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile({1, 2}), pig));
    EXPECT_EQ(changes, 2);

    // Taken off and put back without moving: told both times, and registered again.
    controller.RemoveSelfFromGrid();
    EXPECT_EQ(controller.PositionInGrid(), PositionInGridController::kNoTile);
    EXPECT_FALSE(g.TileHasAnyObject({1, 2}));
    EXPECT_EQ(changes, 3);
    // A second removal finds no tile to leave, so it must not raise the event again.
    controller.RemoveSelfFromGrid();
    EXPECT_EQ(changes, 3);
    // The transform has not moved, so the tile is found again from the position. Removal must have
    // cleared the remembered tile, or this would look like no change.
    controller.AddSelfToGrid();
    EXPECT_EQ(controller.PositionInGrid(), Vector2Int(1, 2));
    EXPECT_TRUE(Listed(*g.GetObjectsFromTile({1, 2}), pig));
    EXPECT_EQ(changes, 4);

    // Off the grid (the open exit): the tile is kept, registered nowhere.
    controller.ChangeCurrentPositionInGrid(Vector2Int{5, 4});
    EXPECT_EQ(controller.PositionInGrid(), Vector2Int(5, 4));
    EXPECT_FALSE(g.TileHasAnyObject({1, 2}));
    EXPECT_EQ(changes, 5);

    // Init on the same tile of another grid is another place too.
    GridManager& other = MakeLevel(ExampleConfig());
    // The controller still belongs to the first grid here, so this return from (5, 4) is change 6.
    controller.ChangeCurrentPositionInGrid(Vector2Int{1, 2});
    // Both grids have the same shape and position, so the tile is (1, 2) again. Comparing tiles
    // alone would miss the move and leave the count at 6.
    controller.Init(&other);
    EXPECT_EQ(controller.PositionInGrid(), Vector2Int(1, 2));
    EXPECT_EQ(changes, 7);
}

TEST_F(GridTest, DestroyedCharacterLeavesItsTile) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& dog = GameObject::Create("dog");
    dog.GetTransform().SetPosition(g.GetTileCenter({2, 2}));
    dog.AddComponent<PositionInGridController>().Init(&g);
    ASSERT_TRUE(g.TileHasAnyObject({2, 2}));
    GameObject::Destroy(&dog);
    // The reference g stays valid because only the dog is destroyed; its controller has to take it
    // off the list as it goes.
    harness.RunFrames(1);
    EXPECT_FALSE(g.TileHasAnyObject({2, 2}));
}

TEST_F(GridTest, CharacterOutlivingItsLevelForgetsTheGrid) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& pig = GameObject::Create("pig");
    auto& controller = pig.AddComponent<PositionInGridController>();
    controller.Init(&g);
    GameObject::Destroy(levelObject);
    harness.RunFrames(1);
    // The pig is not a child of the level, so it survives with a controller whose grid is gone.
    // The link must read as null rather than point at the destroyed grid.
    EXPECT_EQ(controller.GetGridManager(), nullptr);
    // Both calls must return quietly without a grid. The reference g is not used after the frame,
    // since its object no longer exists.
    controller.RemoveSelfFromGrid();
    controller.AddSelfToGrid();
}
