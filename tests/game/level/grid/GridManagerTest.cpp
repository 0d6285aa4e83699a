/*
 * Checks the grid's geometry, its lists of objects per tile, its wall and its exit against numbers
 * worked out by hand. Most tests get an initialised grid from MakeLevel and read its answers
 * straight back; the refused grid is put together separately because it has to lack the wall
 * collider. Geometry and list changes are visible at once, while destroyed objects and exit
 * contacts are checked after the harness has run frames. Expected points are in world coordinates
 * and include the lean of 0.2 per row.
 */
#include "GridFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/pig/PigController.h"

#include <gtest/gtest.h>
#include <vector>

using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::math::Vector2;
using engine::math::Vector2Int;
using engine::math::Vector3;
using grid_test::ExampleConfig;
using grid_test::GridTest;
using grid_test::SquareConfig;

namespace {

// The tolerance absorbs float rounding, since steps such as 0.2 have no exact binary form.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    // A wrong count ends this helper before actual[i] can run past the end. ASSERT returns only
    // from the function it stands in, so the calling test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "point " << i);
        ExpectNear(actual[i], expected[i]);
    }
}

} // namespace

TEST_F(GridTest, ExampleGridDerivesItsTileSizeOffsetAndSlope) {
    GridManager& g = MakeLevel(ExampleConfig());
    ExpectNear(g.TileSize(), {2.0f, 1.0f});
    EXPECT_NEAR(g.ColumnOffset(), 0.2f, 1e-6f);
    EXPECT_NEAR(g.AngleOfSlopeTangent(), 0.2f, 1e-6f);
    // A centre takes half a tile of width plus the lean at half height: x = 0.5 * 2 + 0.5 * 0.2 =
    // 1.1. For tile (4, 9) it is 4.5 * 2 + 9.5 * 0.2 = 10.9.
    ExpectNear(g.GetTileCenter({0, 0}), {1.1f, 0.5f});
    ExpectNear(g.GetTileCenter({4, 9}), {10.9f, 9.5f});
    ExpectNear(g.GetTileRightTopCorner({0, 0}), {2.2f, 1.0f});
    ExpectNear(g.RightBottomCorner().XY(), {10.0f, 0.0f});
    // Ten rows have no middle one; the lower of the two candidates, row 4, is expected, in the
    // last column inside the grid.
    EXPECT_EQ(g.GetPassageTile(), Vector2Int(4, 4));
}

TEST_F(GridTest, EveryTileCentreMapsBackToItsTile) {
    GridManager& g = MakeLevel(ExampleConfig());
    // The loops go one tile past each side, because negative tiles need rounding down. The centre
    // of (-1, 0) is x = -0.9; less the lean of 0.1 and divided by 2 that is -0.5, which truncation
    // would turn into column 0.
    for (int x = -1; x <= 5; ++x) {
        for (int y = -1; y <= 10; ++y) {
            EXPECT_EQ(g.GetTileFromWorldPosition(g.GetTileCenter({x, y})), Vector2Int(x, y))
                << x << ", " << y;
        }
    }
    // The columns lean: a point above the left edge of row 0 is already in column -1 on row 9.
    EXPECT_EQ(g.GetTileFromWorldPosition(Vector2{0.1f, 9.5f}), Vector2Int(-1, 9));
}

TEST_F(GridTest, OutsideTheGridCountsAsBlockedAndHoldsNothing) {
    GridManager& g = MakeLevel(ExampleConfig());
    // Just left of column 0 on row 0.
    const Vector2Int left = g.GetTileFromWorldPosition(Vector2{0.05f, 0.5f});
    // At height 0.5 the left edge has already leaned to x = 0.1, so 0.05 is outside although it is
    // positive.
    EXPECT_EQ(left, Vector2Int(-1, 0));
    for (const Vector2Int tile : {left, Vector2Int{5, 0}, Vector2Int{0, 10}, Vector2Int{0, -1}}) {
        SCOPED_TRACE(::testing::Message() << tile.x << ", " << tile.y);
        EXPECT_TRUE(g.TileOutOfGrid(tile));
        EXPECT_TRUE(g.TileIsOccupied(tile));
        EXPECT_TRUE(g.TileHasObstacle(tile));
        EXPECT_TRUE(g.TileHasAnyObject(tile));
        EXPECT_TRUE(g.TileHasIndestroyableObstacle(tile));
        // Yes/no queries about blocking answer true outside the grid, but a query for a particular
        // component answers false, in line with the null and empty results below.
        EXPECT_FALSE(g.TileHasObjectWithComponent<PathFollowingMovement>(tile));
        EXPECT_EQ(g.GetObjectsFromTile(tile), nullptr);
        EXPECT_EQ(g.GetComponentFromTile<Obstacle>(tile), nullptr);
        EXPECT_TRUE(g.GetAllComponentsFromTile<Obstacle>(tile).empty());
        // Changing a tile outside the grid has to be harmless; these calls pass if they return
        // without failing.
        g.AddObjectToGrid(tile, levelObject);
        g.RemoveObjectFromGrid(tile, levelObject);
        g.RemoveObstacles(tile);
    }
    const Vector2Int inside{2, 3};
    EXPECT_FALSE(g.TileIsOccupied(inside));
    EXPECT_FALSE(g.TileHasAnyObject(inside));
    EXPECT_FALSE(g.TileHasIndestroyableObstacle(inside));
}

TEST_F(GridTest, TilesListTheirObjectsInOrderWithoutDuplicateChecks) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    const Vector2Int tile{1, 2};
    g.AddObjectToGrid(tile, &a);
    g.AddObjectToGrid(tile, &b);
    g.AddObjectToGrid(tile, &a);
    auto* live = g.GetObjectsFromTile(tile);
    ASSERT_NE(live, nullptr);
    // Adding does not look for an earlier entry, so the same object can stand in the list twice,
    // in the order of the calls.
    EXPECT_EQ(*live, (std::vector<GameObject*>{&a, &b, &a}));
    EXPECT_EQ(g.GetObjectsFromWorldPosition(g.GetTileCenter(tile)), live);
    EXPECT_TRUE(g.TileHasAnyObject(tile));
    // No obstacle among them: the tile is free to walk.
    EXPECT_FALSE(g.TileIsOccupied(tile));

    // One removal takes out both entries of a. The pointer fetched before still shows the change,
    // so it refers to the grid's own list and not to a copy.
    g.RemoveObjectFromGrid(tile, &a);
    EXPECT_EQ(*live, (std::vector<GameObject*>{&b}));
    g.RemoveObjectFromGrid(tile, &b);
    EXPECT_FALSE(g.TileHasAnyObject(tile));
}

TEST_F(GridTest, ObstacleQueriesFindTheFirstObstacleInListOrder) {
    GridManager& g = MakeLevel(ExampleConfig());
    const Vector2Int tile{3, 3};
    auto& walker = GameObject::Create("walker");
    g.AddObjectToGrid(tile, &walker);
    GameObject& bush = PlaceObstacle(tile, true, "bush");
    GameObject& stone = PlaceObstacle(tile, false, "stone");

    EXPECT_TRUE(g.TileHasObstacle(tile));
    EXPECT_TRUE(g.TileIsOccupied(tile));
    // The bush comes first, and it can be blown up.
    EXPECT_FALSE(g.TileHasIndestroyableObstacle(tile));
    // The walker is first in the list but has no Obstacle, so the search passes over it and
    // returns the bush.
    EXPECT_EQ(g.GetComponentFromTile<Obstacle>(tile), bush.GetComponent<Obstacle>());
    EXPECT_EQ(g.GetAllComponentsFromTile<Obstacle>(tile),
              (std::vector<Obstacle*>{bush.GetComponent<Obstacle>(), stone.GetComponent<Obstacle>()}));

    // Only the first obstacle goes, despite the name.
    g.RemoveObstacles(tile);
    // The list is already updated here, before a frame has run; the bush object itself is looked
    // up only after the next frame.
    EXPECT_EQ(*g.GetObjectsFromTile(tile), (std::vector<GameObject*>{&walker, &stone}));
    // With the bush gone the stone is the first obstacle, so the answer flips although the stone
    // was there all along.
    EXPECT_TRUE(g.TileHasIndestroyableObstacle(tile));
    harness.RunFrames(1);
    EXPECT_EQ(levelObject->FindChild("bush"), nullptr);
    EXPECT_NE(levelObject->FindChild("stone"), nullptr);

    g.RemoveObstacles(tile);
    g.RemoveObstacles(tile); // nothing left to remove
    EXPECT_EQ(*g.GetObjectsFromTile(tile), (std::vector<GameObject*>{&walker}));
    EXPECT_FALSE(g.TileHasObstacle(tile));
}

TEST_F(GridTest, AGridWithoutAWallIsRefusedAndAnswersWithoutFailing) {
    LogCapture log;
    auto& object = GameObject::Create("Broken level");
    // The object has no edge collider when Init looks for one. The log capture is already in
    // place, so the error is recorded.
    auto& g = object.AddComponent<GridManager>();
    g.Init(ExampleConfig());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Grid Manager must have edge collider to prevent objects from moving out of grid."));
    EXPECT_FALSE(g.IsInitialised());

    const Vector2Int tile{1, 2};
    g.AddObjectToGrid(tile, &object);
    EXPECT_EQ(g.GetObjectsFromTile(tile), nullptr);
    EXPECT_FALSE(g.TileHasObjectWithComponent<PathFollowingMovement>(tile));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unexisting tile was checked - (1, 2)."));
    // Removing an object, opening the passage and switching the wall must also cope with a grid
    // that was never initialised and has no wall to change.
    g.RemoveObjectFromGrid(tile, &object);
    g.OpenNextLevelPassage();
    g.SetEdgeColliderActive(true);
}

TEST_F(GridTest, WallIsTheClosedOutlineUntilTheExitCutsAPocket) {
    // Off the origin, so that the shapes' offsets have to take the object's position back out.
    const Vector3 position{3.0f, -2.0f, 0.0f};
    GridManager& g = MakeLevel(ExampleConfig(), position);
    EXPECT_FALSE(wall->Enabled());
    EXPECT_FALSE(exit->Enabled());
    EXPECT_TRUE(exit->IsTrigger());
    // The offset is the negated object position, which lets the points below be written in world
    // coordinates: point (0, 0) ends up at (3, -2) + (-3, 2) = (0, 0).
    ExpectNear(wall->Offset(), {-3.0f, 2.0f});
    // The first corner is repeated at the end because an edge collider is an open chain; without
    // it the bottom side would be missing.
    const std::vector<Vector2> closed = {{0, 0}, {2, 10}, {12, 10}, {10, 0}, {0, 0}};
    ExpectPoints(wall->Points(), closed);

    g.OpenNextLevelPassage();
    // Exit row 4: the pocket runs one tile past the right edge between row lines 4 and 5.
    ExpectPoints(wall->Points(),
                 {{0, 0}, {2, 10}, {12, 10}, {11, 5}, {13, 5}, {12.8f, 4}, {10.8f, 4}, {10, 0}, {0, 0}});
    EXPECT_TRUE(exit->Enabled());
    // Adding the position back turns the local offset into the world centre of the tile just
    // beyond the last column: (5.5 * 2 + 4.5 * 0.2, 4.5) = (11.9, 4.5).
    ExpectNear(exit->Offset() + position.XY(), g.GetTileCenter({5, 4}));

    g.CloseNextLevelPassage();
    ExpectPoints(wall->Points(), closed);
    EXPECT_TRUE(exit->Enabled()) << "closing touches only the wall";

    g.SetEdgeColliderActive(true);
    EXPECT_TRUE(wall->Enabled());
    g.SetEdgeColliderActive(false);
    EXPECT_FALSE(wall->Enabled());
}

namespace {

// A body that walks right at a fixed speed.
GameObject& Walker(const std::string& name, Vector2 at, bool pig) {
    auto& object = GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    auto& body = object.AddComponent<engine::physics::Rigidbody2D>();
    // A kinematic body ignores gravity and contact forces, so it keeps its height and speed and
    // its path can be worked out beforehand.
    body.SetBodyType(engine::physics::BodyType2D::Kinematic);
    // At 0.02 s a frame this is 0.2 units per frame, so 30 frames carry a walker 6 units, from x =
    // 2 to about 8, well past the exit centre at 5.5.
    body.SetVelocity({10.0f, 0.0f});
    object.AddComponent<engine::physics::CircleCollider2D>().SetRadius(0.2f);
    if (pig) {
        object.AddComponent<PigController>();
    }
    return object;
}

} // namespace

TEST_F(GridTest, ExitFiresOnceForThePigPerOpening) {
    GridManager& g = MakeLevel(SquareConfig(5, 9));
    int triggered = 0;
    g.NextLevelTriggered.Subscribe([&] { ++triggered; });
    // The exit tile (5, 4) has its centre at (5.5, 4.5).
    const Vector2 start{2.0f, 4.5f};

    // Nothing happens while the exit is shut.
    GameObject* pig = &Walker("pig", start, true);
    harness.RunFrames(30);
    EXPECT_EQ(triggered, 0);
    // The first pig is removed before the exit opens, so that the next run has only the dog to
    // react to.
    GameObject::Destroy(pig);

    g.OpenNextLevelPassage();
    Walker("dog", start, false);
    harness.RunFrames(30);
    EXPECT_EQ(triggered, 0) << "only the pig leaves through the exit";
    EXPECT_TRUE(exit->Enabled());

    pig = &Walker("pig", start, true);
    harness.RunFrames(30);
    // The pig's contact raises the event and also switches the exit off, which is what keeps later
    // crossings silent until the passage is opened again.
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(exit->Enabled());

    // Crossing again, with the exit spent, does nothing.
    pig->GetTransform().SetPosition(start);
    harness.RunFrames(30);
    EXPECT_EQ(triggered, 1);

    // Opening again re-arms the exit; putting the pig back at the start then gives it a fresh
    // contact to enter.
    g.OpenNextLevelPassage();
    pig->GetTransform().SetPosition(start);
    harness.RunFrames(30);
    EXPECT_EQ(triggered, 2);
}
