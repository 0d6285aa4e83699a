#include "FarmerFixture.h"
#include "engine/anim/Animator.h"
#include "game/characters/dogs/DogRespawnManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

using engine::math::Vector2Int;

namespace {

class FarmerRestroomTest : public FarmerTest {
protected:
    static EnemyConfig QuickVisit(EnemyConfig config) {
        config.farmerConfig.explodedTime = 1.0f;
        config.farmerConfig.farmerRespawnTime = {2.0f, 2.0f};
        return config;
    }
};

// Door paths counted in tiles from the farmer's tile to the tile below each restroom.
TEST_F(FarmerRestroomTest, NearestReachableRestroomWinsAndTheEarlierOneOnATie) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> restrooms;
        std::vector<Vector2Int> walls;
        int chosen; // index into restrooms, -1 for none
    };
    const Case cases[] = {
        {"six tiles against four", {{8, 2}, {0, 2}}, {}, 1},
        {"a tie of four", {{0, 2}, {6, 2}}, {}, 0},
        {"the nearer one walled in", {{6, 2}, {9, 2}}, {{5, 1}, {7, 1}, {6, 0}}, 1},
        {"none reachable", {{6, 2}}, {{5, 1}, {7, 1}, {6, 0}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level& level = MakeLevel(GridLevel(10, 4));
        std::vector<engine::core::GameObject*> restrooms;
        for (const Vector2Int tile : c.restrooms) {
            restrooms.push_back(&AddRestroom(level, tile));
        }
        for (const Vector2Int wall : c.walls) {
            AddObstacle(level, wall, false);
        }
        PigController& pig = PlacePig(level, {0, 3});
        FarmerController& farmer = SpawnFarmer(level, QuickVisit(FarmerSettings({3, 1})), {0, -1});
        Recorder events(farmer);
        farmer.Play();
        farmer.Explode();
        EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Exploded);
        EXPECT_EQ(farmer.SelectedRestroom(),
                  c.chosen < 0 ? nullptr : restrooms[static_cast<size_t>(c.chosen)]);
        EXPECT_EQ(events.stunned, c.chosen < 0 ? 0 : 1);
        EXPECT_EQ(events.dirty, c.chosen < 0 ? std::vector<bool>{} : std::vector<bool>{true});
        harness.RunFor(2.0);
        EXPECT_EQ(events.startedRunning, c.chosen < 0 ? 0 : 1);
        level.UnloadLevel();
        engine::core::GameObject::Destroy(&pig.GetGameObject());
        harness.RunFrames(1);
    }
}

// Hit, stunned, run to the door, hidden while the restroom shakes, out idle facing down.
TEST_F(FarmerRestroomTest, BombSendsTheFarmerThroughTheRestroomAndBackIdle) {
    Level& level = MakeLevel(GridLevel(8, 5));
    engine::core::GameObject& restroom = AddRestroom(level, {1, 3});
    PlacePig(level, {7, 0});
    FarmerController& farmer = SpawnFarmer(level, QuickVisit(FarmerSettings({5, 2})), {0, 1});
    Recorder events(farmer);
    farmer.Play();
    farmer.Explode();
    EXPECT_FALSE(farmer.GetPigKiller()->Enabled());
    auto* shaking = restroom.GetComponent<RestroomAnimator>();
    auto* restroomAnimation = restroom.GetComponent<engine::anim::Animator>();
    auto* farmerAnimation = farmer.GetComponent<engine::anim::Animator>();
    EXPECT_TRUE(farmerAnimation->GetBool("dirty"));

    harness.RunFor(0.9);
    EXPECT_EQ(events.startedRunning, 0); // still stunned
    EXPECT_EQ(TileOf(farmer), (Vector2Int{5, 2}));
    harness.RunFor(0.2);
    EXPECT_EQ(events.startedRunning, 1);
    EXPECT_TRUE(farmer.GetRunningController()->Running());
    ASSERT_TRUE(harness.RunUntil([&] { return events.wentIn > 0; }, 1.5)); // four tiles at 6 a second
    EXPECT_EQ(events.dirty, (std::vector<bool>{true, false}));
    EXPECT_FALSE(farmer.GetGameObject().ActiveSelf());
    EXPECT_EQ(TileOf(farmer), (Vector2Int{1, 2})); // still on the grid, at the door
    EXPECT_TRUE(shaking->Shacking());
    EXPECT_TRUE(restroomAnimation->GetBool("shacking"));

    harness.RunFor(2.9); // 1 s inside, then the 2 s respawn time
    EXPECT_EQ(events.wentOut, 0);
    harness.RunFor(0.2);
    EXPECT_EQ(events.wentOut, 1);
    EXPECT_FALSE(shaking->Shacking());
    EXPECT_FALSE(farmer.GetGameObject().ActiveSelf());
    harness.RunFor(0.7);
    EXPECT_FALSE(farmer.GetGameObject().ActiveSelf());
    harness.RunFor(0.2);
    EXPECT_TRUE(farmer.GetGameObject().ActiveSelf());
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Idle);
    EXPECT_EQ(farmer.IdleLookDirection(), (Vector2Int{0, -1}));
    EXPECT_TRUE(farmer.GetPigKiller()->Enabled());
    EXPECT_FALSE(farmerAnimation->GetBool("dirty"));
    EXPECT_EQ(events.wentIdle, 2);
    EXPECT_EQ(farmer.SelectedRestroom(), &restroom); // kept for the next bomb
}

TEST_F(FarmerRestroomTest, ABombDuringTheStunRestartsItAndOneDuringTheRunStunsAgain) {
    Level& level = MakeLevel(GridLevel(12, 5));
    AddRestroom(level, {1, 3});
    PlacePig(level, {11, 0});
    FarmerController& farmer = SpawnFarmer(level, QuickVisit(FarmerSettings({10, 2})), {0, 1});
    Recorder events(farmer);
    farmer.Play();
    farmer.Explode();
    harness.RunFor(0.6);
    farmer.Explode();
    harness.RunFor(0.6); // 1.2 s after the first hit, 0.6 s after the second
    EXPECT_EQ(events.stunned, 2);
    EXPECT_EQ(events.startedRunning, 0);
    harness.RunFor(0.5);
    EXPECT_EQ(events.startedRunning, 1);

    harness.RunFor(0.4); // on its way
    const Vector2Int hitAt = TileOf(farmer);
    EXPECT_NE(hitAt, (Vector2Int{10, 2}));
    farmer.Explode();
    EXPECT_EQ(events.stunned, 3);
    harness.RunFor(0.8);
    EXPECT_EQ(events.startedRunning, 1);
    const Vector2Int stoodAt = TileOf(farmer);
    EXPECT_LE(std::abs(stoodAt.x - hitAt.x), 1); // it finishes its step at most
    harness.RunFor(0.4);
    EXPECT_EQ(events.startedRunning, 2);
    harness.RunFor(2.5);
    EXPECT_EQ(events.wentIn, 1);
    EXPECT_EQ(events.dirty, (std::vector<bool>{true, false})); // one dirty spell for all three bombs
}

// A dog asked for while the farmer hides comes out as soon as the farmer does, on the first free tile
// turning clockwise from the way it faced at the door; only then does the farmer turn to face down.
TEST_F(FarmerRestroomTest, PendingDogReleaseIsTriedRightAfterTheVisit) {
    LevelConfig config = GridLevel(8, 5);
    config.spawnConfig.enemies = {DogSettings({7, 4})};
    config.spawnConfig.respawnConfig.dogRespawnDelay = {0.5f, 0.5f};
    Level& level = MakeLevel(config);
    AddRestroom(level, {2, 3});
    AddObstacle(level, {1, 2}, false); // left of the door
    PlacePig(level, {7, 0});
    level.PreloadLevel();
    FarmerController& farmer = SpawnFarmer(level, QuickVisit(FarmerSettings({6, 2})), {0, 1});
    Recorder events(farmer);
    level.StartLevel(); // plays the farmer too
    DogRespawnManager& respawn = *level.GetSpawnManager()->GetDogRespawnManager();

    farmer.Explode();
    level.GetSpawnManager()->Dogs().front()->Explode();
    harness.RunFor(0.6);
    EXPECT_TRUE(farmer.NeedReleaseDog());
    EXPECT_EQ(respawn.QueuedDogs(), 1u);
    harness.RunFor(2.0); // reached the door walking left
    ASSERT_EQ(events.wentIn, 1);
    EXPECT_EQ(farmer.IdleLookDirection(), (Vector2Int{-1, 0}));
    EXPECT_EQ(events.released, 0);

    events.looks.clear();
    harness.RunFor(3.9);
    EXPECT_EQ(events.released, 1);
    EXPECT_FALSE(farmer.NeedReleaseDog());
    const auto dogs = level.GetSpawnManager()->Dogs();
    ASSERT_EQ(dogs.size(), 1u);
    // Left is a stone and up is the restroom: the dog comes out to the right, facing right.
    EXPECT_EQ(TileOf(*dogs.front()), (Vector2Int{3, 2}));
    EXPECT_EQ(dogs.front()->Config().movementConfig.spawnLookDirection, MoveDirection::Right);
    EXPECT_EQ(events.looks, (std::vector<Vector2Int>{{0, 1}, {1, 0}, {0, -1}}));
    EXPECT_EQ(respawn.QueuedDogs(), 0u);
}

TEST_F(FarmerRestroomTest, IdleFarmerWalledInOnAllSidesKeepsTheReleasePending) {
    LevelConfig config = GridLevel(5, 5);
    config.spawnConfig.enemies = {DogSettings({0, 0})};
    config.spawnConfig.respawnConfig.dogRespawnDelay = {0.1f, 0.1f};
    Level& level = MakeLevel(config);
    for (const Vector2Int wall : {Vector2Int{2, 3}, Vector2Int{2, 1}, Vector2Int{1, 2}, Vector2Int{3, 2}}) {
        AddObstacle(level, wall, true);
    }
    PlacePig(level, {4, 4});
    level.PreloadLevel();
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({2, 2}), {0, 1});
    Recorder events(farmer);
    level.StartLevel();
    level.GetSpawnManager()->Dogs().front()->Explode();
    harness.RunFor(0.5);
    ASSERT_TRUE(farmer.NeedReleaseDog());

    events.looks.clear();
    farmer.GoAngry();
    farmer.GoIdle(); // a fresh idle start tries the four sides
    EXPECT_EQ(events.released, 0);
    EXPECT_TRUE(farmer.NeedReleaseDog());
    EXPECT_EQ(events.looks, (std::vector<Vector2Int>{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}));

    level.GetGridManager()->RemoveObstacles({3, 2});
    harness.RunFrames(1);
    farmer.GoAngry();
    farmer.GoIdle();
    EXPECT_EQ(events.released, 1);
    EXPECT_FALSE(farmer.NeedReleaseDog());
    EXPECT_EQ(TileOf(*level.GetSpawnManager()->Dogs().front()), (Vector2Int{3, 2}));
}

// Bombed while biting: its teeth are switched off when the pig walks away, and must still hear that.
TEST_F(FarmerRestroomTest, AFarmerBombedWhileTouchingThePigBitesOnlyWhenItTouchesItAgain) {
    Level& level = MakeLevel(GridLevel(6, 9));
    AddRestroom(level, {1, 8});
    PigController& pig = PlacePig(level, {4, 2});
    EnemyConfig slow = QuickVisit(FarmerSettings({4, 2}));
    slow.movementConfig.baseSpeed = 1.0f; // runs 1.5 tiles a second: the five tiles back take 3 s
    FarmerController& farmer = SpawnFarmer(level, slow, {0, 1});
    Recorder events(farmer);
    farmer.Play();
    harness.RunFor(0.1); // on the pig's tile: seen, angry, one bite
    ASSERT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    ASSERT_TRUE(farmer.GetPigKiller()->DealingDamage());
    EXPECT_EQ(pig.HP(), 4);

    farmer.Explode();
    Teleport(pig, {1, 2}); // walks off while the farmer is dirty
    harness.RunFor(0.1);
    EXPECT_FALSE(farmer.GetPigKiller()->DealingDamage());
    ASSERT_TRUE(harness.RunUntil([&] { return events.wentOut == 1; }, 15.0));

    // Out of the restroom at (1, 7), facing down: the pig five tiles below is seen, and only its
    // teeth on the pig may hurt it.
    ASSERT_TRUE(harness.RunUntil([&] { return events.wentAngry == 2; }, 2.0));
    ASSERT_TRUE(harness.RunUntil([&] { return pig.HP() < 4; }, 6.0));
    EXPECT_LE(std::abs(TileOf(farmer).y - TileOf(pig).y), 1) << "bitten from row " << TileOf(farmer).y;
}

} // namespace
