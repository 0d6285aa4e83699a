/*
 * Checks which tiles a farmer can see the pig on and what turns him from idle to angry. The sight
 * tests walk one pig through a table of tiles and query the farmer after each move, so a single
 * farmer covers reach, blind spots, obstacles and the grid edge. The last test then drives the
 * state change from both sources, a dog's smell event and the farmer's own sighting, and counts
 * the events he raises.
 */
#include "FarmerFixture.h"

#include <gtest/gtest.h>

using engine::math::Vector2Int;

namespace {

struct SightCase {
    Vector2Int pig;
    bool seen;
};

// The remembered position is compared only after a sighting; a miss asserts nothing about it.
void ExpectSight(FarmerController& farmer, PigController& pig, std::initializer_list<SightCase> cases) {
    for (const SightCase& c : cases) {
        FarmerTest::Teleport(pig, c.pig);
        EXPECT_EQ(farmer.SeesPig(), c.seen) << "pig at " << c.pig.x << "," << c.pig.y;
        if (c.seen) {
            EXPECT_EQ(farmer.PigLastSeenPosition(), c.pig);
        }
    }
}

// Facing right from (5,5) with the default ranges of 5 ahead and 2 to each side.
TEST_F(FarmerTest, SightReachesFiveAheadAndTwoToTheSidesButNeverBehind) {
    Level& level = MakeLevel(GridLevel(12, 12));
    PigController& pig = PlacePig(level, {0, 0});
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({5, 5}));
    farmer.Play();
    ASSERT_EQ(farmer.GetLookDirection(), (Vector2Int{1, 0}));
    // Ahead, 5 + 5 = 10 is the last tile seen; sideways, 5 + 2 = 7 and 5 - 2 = 3 are. The diagonal
    // (6,6) lies on none of the three lines, while the farmer's own tile counts as seen.
    ExpectSight(farmer, pig,
                {{{10, 5}, true},
                 {{11, 5}, false},
                 {{5, 7}, true},
                 {{5, 8}, false},
                 {{5, 3}, true},
                 {{5, 2}, false},
                 {{4, 5}, false},
                 {{6, 6}, false},
                 {{5, 5}, true}});

    farmer.SetIdleLookDirection({0.0f, -1.0f}); // now (5,0) is in front and (7,5) to the left
    ExpectSight(farmer, pig, {{{5, 0}, true}, {{7, 5}, true}, {{5, 6}, false}, {{5, 5}, true}});

    // The tiles checked next were both visible a moment ago, so only the death can explain the
    // misses.
    pig.Die(DeathSource::Bomb);
    ExpectSight(farmer, pig, {{{5, 5}, false}, {{5, 0}, false}});
}

TEST_F(FarmerTest, StonesEndTheFrontLineAndBothSideLines) {
    Level& level = MakeLevel(GridLevel(12, 12));
    AddObstacle(level, {7, 5}, false);
    AddObstacle(level, {5, 6}, true); // a bush to the farmer's left blocks as well as a stone
    PigController& pig = PlacePig(level, {0, 0});
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({5, 5}));
    farmer.Play();
    // The right side is open, yet (5,3) goes unseen: the bush one tile to the left stops both side
    // lines after their first step.
    ExpectSight(farmer, pig,
                {{{6, 5}, true}, {{8, 5}, false}, {{5, 4}, true}, {{5, 3}, false}, {{5, 7}, false}});
}

TEST_F(FarmerTest, GridEdgeEndsTheLinesAndAPigInAnotherLevelIsNeverSeen) {
    Level& level = MakeLevel(GridLevel(6, 3));
    Level& other = MakeLevel(GridLevel(6, 3));
    PigController& pig = PlacePig(level, {0, 0});
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({1, 0}));
    farmer.Play();
    // Facing right along the bottom row: the right side line runs off the grid at once, which ends the
    // left one after its first tile.
    ExpectSight(farmer, pig, {{{5, 0}, true}, {{1, 1}, true}, {{1, 2}, false}});

    // The pig's level changes while the tiles stay the same: (5,0) was seen just above and (1,0)
    // is the farmer's own tile.
    pig.Init(PigSettings(5, 0.0f), &other);
    ExpectSight(farmer, pig, {{{5, 0}, false}, {{1, 0}, false}});
}

TEST_F(FarmerTest, SeeingThePigOrATeamDogSmellingItMakesTheIdleFarmerAngry) {
    Level& level = MakeLevel(GridLevel(9, 9));
    PigController& pig = PlacePig(level, {8, 8});
    FarmerController& farmer = SpawnFarmer(level, FarmerSettings({1, 1}), {0, 1});
    DogController& teamDog = SpawnDog(level, DogSettings({7, 1}));
    EnemyConfig strangerConfig = DogSettings({7, 7});
    strangerConfig.team = 4;
    DogController& stranger = SpawnDog(level, strangerConfig);
    Recorder events(farmer);
    farmer.Play();
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Idle);
    EXPECT_EQ(events.wentIdle, 1);
    int smells = 0;
    farmer.DogSmelledPig.Subscribe([&smells] { ++smells; });

    // The events are raised by hand, so neither dog has to find the pig, which stands out of the
    // farmer's sight at (8,8).
    stranger.SmelledPig.Raise(Vector2Int{7, 7});
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Idle);
    teamDog.SmelledPig.Raise(Vector2Int{7, 3});
    EXPECT_EQ(farmer.CurrentState(), FarmerController::State::Angry);
    EXPECT_EQ(farmer.PigLastSeenPosition(), (Vector2Int{7, 3}));
    EXPECT_EQ(smells, 1);
    EXPECT_EQ(events.wentAngry, 1);
    EXPECT_EQ(events.angry, std::vector<bool>{true});
    EXPECT_TRUE(farmer.GetPigKiller()->TurnedOn());
    EXPECT_TRUE(farmer.GetRunningController()->Running());

    // Angry already: a sighting re-plans without a second WentAngry.
    Teleport(pig, {1, 4});
    // The smell took effect inside Raise; a sighting needs a frame to be noticed.
    harness.RunFrames(1);
    EXPECT_EQ(farmer.PigLastSeenPosition(), (Vector2Int{1, 4}));
    EXPECT_EQ(events.wentAngry, 1);
    EXPECT_EQ(events.angry, std::vector<bool>{true});
}

} // namespace
