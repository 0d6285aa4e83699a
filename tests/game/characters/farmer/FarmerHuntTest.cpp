#include "FarmerFixture.h"

#include <gtest/gtest.h>

using engine::math::Vector2Int;

namespace {

// The hunt ends on the pig's tile; the farmer bites there while the pig stays, and once the pig slips
// away unseen it looks right, left and back, a pause apart (0.5 s here), and calms down.
TEST_F(FarmerTest, AngryFarmerStaysOnThePigThenLooksAroundAndGoesIdle) {
    Level& level = MakeLevel(GridLevel(8, 8));
    PigController& pig = PlacePig(level, {2, 4}, 50);
    EnemyConfig config = FarmerSettings({2, 1}, MoveDirection::Up);
    config.farmerConfig.timeBetweenRotations = 0.5f;
    FarmerController& farmer = SpawnFarmer(level, config, {0, 1});
    Recorder events(farmer);
    farmer.Play();
    harness.RunFrames(1);
    ASSERT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    harness.RunFor(2.0);
    EXPECT_EQ(TileOf(farmer), (Vector2Int{2, 4}));
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    EXPECT_LT(pig.HP(), 50); // it has been biting
    EXPECT_EQ(farmer.IdleLookDirection(), (Vector2Int{0, 1}));

    // (0,0) lies on none of its lines whichever way it turns.
    Teleport(pig, {0, 0});
    events.looks.clear();
    harness.RunFor(0.4);
    EXPECT_TRUE(events.looks.empty());
    harness.RunFor(0.35);
    EXPECT_EQ(events.looks, (std::vector<Vector2Int>{{1, 0}}));
    harness.RunFor(0.5);
    EXPECT_EQ(events.looks, (std::vector<Vector2Int>{{1, 0}, {-1, 0}}));
    harness.RunFor(0.5);
    EXPECT_EQ(events.looks, (std::vector<Vector2Int>{{1, 0}, {-1, 0}, {0, -1}}));
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    harness.RunFor(0.5);
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Idle);
    EXPECT_EQ(events.angry, (std::vector<bool>{true, false}));
    EXPECT_EQ(events.wentIdle, 2);
    EXPECT_FALSE(farmer.GetPigKiller()->TurnedOn());
    EXPECT_FALSE(farmer.GetRunningController()->Running());
}

TEST_F(FarmerTest, ASightingDuringTheLookAroundCancelsItAndTheHuntGoesOn) {
    Level& level = MakeLevel(GridLevel(8, 8));
    PigController& pig = PlacePig(level, {0, 0}, 50);
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({4, 4}, MoveDirection::Up), {0, 1});
    Recorder events(farmer);
    farmer.Play();
    // Told of a tile it already stands on, it starts looking around at once.
    farmer.OnDogSmelledPig({4, 4});
    harness.RunFrames(1);
    ASSERT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    harness.RunFor(0.35); // turned right: (6,4) is in front now
    ASSERT_EQ(farmer.IdleLookDirection(), (Vector2Int{1, 0}));
    Teleport(pig, {6, 4});
    harness.RunFor(1.5);
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    EXPECT_EQ(TileOf(farmer), (Vector2Int{6, 4}));
    EXPECT_EQ(events.wentAngry, 1);
}

TEST_F(FarmerTest, NoWayToThePigMeansALookAroundAndCalm) {
    Level& level = MakeLevel(GridLevel(8, 8));
    for (const Vector2Int wall : {Vector2Int{6, 7}, Vector2Int{7, 6}}) {
        AddObstacle(level, wall, false);
    }
    PigController& pig = PlacePig(level, {0, 0});
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({2, 2}));
    farmer.Play();
    farmer.OnDogSmelledPig({7, 7}); // walled in
    harness.RunFor(1.3);
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Idle);
    EXPECT_EQ(TileOf(farmer), (Vector2Int{2, 2}));
    (void)pig;
}

} // namespace
