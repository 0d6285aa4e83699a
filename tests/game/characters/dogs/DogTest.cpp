#include "engine/anim/Animator.h"
#include "game/characters/dogs/DogRespawnManager.h"
#include "tests/game/characters/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>
#include <vector>

using engine::math::Vector2Int;

namespace {

class DogTest : public EnemiesTest {
protected:
    static bool Angry(const DogController& dog) {
        return dog.GetComponent<engine::anim::Animator>()->GetBool("angry");
    }
};

TEST_F(DogTest, SmellReachesTwoTilesEachWayWhateverLiesBetween) {
    Level& level = MakeLevel(GridLevel(9, 9));
    // The wall fills column 3 from top to bottom, so a pig at {4, 4} or {4, 0} has no open way to
    // the dog at {2, 2}.
    for (int y = 0; y < 9; ++y) {
        AddObstacle(level, {3, y}, false); // a wall between dog and pig changes nothing
    }
    StandInFarmer& farmer = AddFarmer(level, {8, 8});
    StandInFarmer& otherTeam = AddFarmer(level, {8, 7}, 1);
    PigController& pig = PlacePig(level, {0, 0});
    DogController& dog = SpawnDog(level, DogSettings({2, 2}));
    std::vector<Vector2Int> smelled;
    // Subscribed before Play, because the pig starts within reach and the first smelling has to be
    // caught too.
    dog.SmelledPig.Subscribe([&](Vector2Int tile) { smelled.push_back(tile); });
    dog.Play();

    struct Case {
        Vector2Int pig;
        bool smells;
    };
    // The dog sits at {2, 2} with range 2, counted per axis: {4, 4} is 2 and 2 away and still in,
    // {5, 2} is 3 columns off and {2, 5} is 3 rows off. The order matters for the events: {0, 0}
    // to {4, 4} is one unbroken smelling, and only the loss at {5, 2} lets {4, 0} raise a second
    // one.
    for (const Case& c : {Case{{0, 0}, true}, Case{{4, 4}, true}, Case{{5, 2}, false}, Case{{4, 0}, true},
                          Case{{2, 5}, false}}) {
        MoveTo(pig, c.pig);
        // MoveTo shifts only the transform, so frames must pass before the pig's tile and the
        // dog's answer follow.
        harness.RunFrames(2);
        EXPECT_EQ(dog.SmellsPig(), c.smells) << c.pig.x << "," << c.pig.y;
        EXPECT_EQ(Angry(dog), c.smells);
        EXPECT_EQ(dog.GetComponent<PigKiller>()->TurnedOn(), c.smells);
        EXPECT_EQ(dog.GetComponent<RunningController>()->Running(), c.smells);
    }
    // Told once each time the smelling starts, with the pig's tile, to its own team's farmer only.
    EXPECT_EQ(smelled, (std::vector<Vector2Int>{{0, 0}, {4, 0}}));
    EXPECT_EQ(farmer.smelledAt, smelled);
    EXPECT_TRUE(otherTeam.smelledAt.empty());
}

TEST_F(DogTest, PigInAnotherLevelIsNeverSmelled) {
    Level& own = MakeLevel(GridLevel(5, 5));
    Level& next = MakeLevel(GridLevel(5, 5));
    PigController& pig = PlacePig(next, {2, 2});
    DogController& dog = SpawnDog(own, DogSettings({2, 2}));
    dog.Play();
    harness.RunFrames(3);
    EXPECT_EQ(TileOf(pig), TileOf(dog)); // the same tile numbers, in the other level
    EXPECT_FALSE(dog.SmellsPig());
}

TEST_F(DogTest, PausedDogKeepsItsMindAndDeadPigCalmsItDown) {
    Level& level = MakeLevel(GridLevel(7, 7));
    PigController& pig = PlacePig(level, {6, 6});
    DogController& dog = SpawnDog(level, DogSettings({1, 1}));
    dog.Play();
    harness.RunFrames(2);
    ASSERT_FALSE(dog.SmellsPig());

    // The pig moves to one row from the dog while time stands still, and the dog must not notice
    // until time runs again. The checks in between are EXPECTs, which do not leave the test, so
    // the scale goes back to 1 even if one fails.
    engine::core::Time::SetTimeScale(0.0f);
    MoveTo(pig, {1, 2});
    harness.RunFrames(5);
    EXPECT_FALSE(dog.SmellsPig());
    engine::core::Time::SetTimeScale(1.0f);
    harness.RunFrames(2);
    EXPECT_TRUE(dog.SmellsPig());

    // The pig stays within reach, so only its death can explain why the dog calms down.
    pig.Die(DeathSource::Dog);
    harness.RunFrames(1);
    EXPECT_FALSE(dog.SmellsPig());
    EXPECT_FALSE(Angry(dog));
    EXPECT_FALSE(dog.GetComponent<PigKiller>()->TurnedOn());
}

TEST_F(DogTest, TwoDogsKilledByOneBombComeBackOneAfterTheOther) {
    LevelConfig config = GridLevel(7, 5);
    config.spawnConfig.enemies = {DogSettings({1, 2}), DogSettings({3, 2})};
    // Both values are 1, which fixes the wait that the checks below measure at one second.
    config.spawnConfig.respawnConfig.dogRespawnDelay = {1.0f, 1.0f};
    Level& level = MakeLevel(config);
    StandInFarmer& farmer = AddFarmer(level, {6, 0});
    level.PreloadLevel();
    level.StartLevel();
    DogRespawnManager& respawn = *level.GetSpawnManager()->GetDogRespawnManager();
    EXPECT_EQ(respawn.DogCountLimit(), 2);
    const auto dogs = level.GetSpawnManager()->Dogs();
    ASSERT_EQ(dogs.size(), 2u);
    // Goes empty once the object is destroyed, which the plain pointers in `dogs` cannot show.
    engine::core::WeakRef<engine::core::GameObject> firstBody(&dogs[0]->GetGameObject());

    BombSpawnManager& bombs = ArmLevel(level, 3, 0.1f, 0.1f);
    // The bomb lies between the dogs at {1, 2} and {3, 2}, one tile from each.
    ASSERT_NE(PlantBomb(bombs, {2, 2}), nullptr);
    harness.RunFor(0.3);
    EXPECT_TRUE(level.GetSpawnManager()->Dogs().empty());
    EXPECT_EQ(respawn.QueuedDogs(), 2u);
    EXPECT_TRUE(respawn.SpawnCycleRunning());
    harness.RunFor(1.0); // the death clip has ended too
    EXPECT_FALSE(firstBody);
    // Two dogs are queued but only one is asked for: after a request the cycle rests until the
    // farmer has let that dog out.
    EXPECT_EQ(farmer.releaseRequests, 1);
    EXPECT_FALSE(respawn.SpawnCycleRunning());

    // The given tile replaces the dog's own spawn tile. The release takes one dog from the queue
    // and starts the wait for the next.
    DogController* back = farmer.Release(Vector2Int{5, 0});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(TileOf(*back), (Vector2Int{5, 0}));
    EXPECT_EQ(respawn.QueuedDogs(), 1u);
    EXPECT_TRUE(respawn.SpawnCycleRunning());
    // The new wait counts from the release: 0.9 s is too early for a request, 1.1 s is past the
    // one second.
    harness.RunFor(0.9);
    EXPECT_EQ(farmer.releaseRequests, 1);
    harness.RunFor(0.2);
    EXPECT_EQ(farmer.releaseRequests, 2);
    DogController* second = farmer.Release();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TileOf(*second), (Vector2Int{3, 2})); // its own spawn tile
    EXPECT_EQ(level.GetSpawnManager()->Dogs().size(), 2u);
    EXPECT_FALSE(respawn.SpawnCycleRunning());

    // A dog that came back dies and comes back like the others.
    back->Explode();
    EXPECT_TRUE(respawn.SpawnCycleRunning());
}

TEST_F(DogTest, DogsWithoutTheirFarmerStayDeadAndLevelsWithoutDogsSpawnNone) {
    LevelConfig config = GridLevel(7, 5);
    EnemyConfig lonely = DogSettings({1, 1});
    lonely.team = 3;
    config.spawnConfig.enemies = {lonely, DogSettings({5, 3})};
    config.spawnConfig.respawnConfig.dogRespawnDelay = {1.0f, 1.0f};
    Level& level = MakeLevel(config);
    StandInFarmer& farmer = AddFarmer(level, {6, 0});
    level.PreloadLevel();
    level.StartLevel();
    DogRespawnManager& respawn = *level.GetSpawnManager()->GetDogRespawnManager();
    const auto dogs = level.GetSpawnManager()->Dogs();
    // The lonely dog dies first and so heads the queue, in front of the dog that has a farmer.
    dogs[0]->Explode();
    dogs[1]->Explode();
    // The lonely dog is dropped after its wait; the one behind it is not held up.
    harness.RunFor(2.1);
    EXPECT_EQ(farmer.releaseRequests, 1);
    EXPECT_EQ(respawn.QueuedDogs(), 1u);
    EXPECT_EQ(farmer.Release()->Config().team, 0);

    Level& empty = MakeLevel(GridLevel(5, 5));
    AddFarmer(empty, {0, 0});
    empty.PreloadLevel();
    empty.StartLevel();
    harness.RunFor(10.0);
    EXPECT_EQ(empty.GetSpawnManager()->GetDogRespawnManager()->DogCountLimit(), 0);
    EXPECT_TRUE(empty.GetSpawnManager()->Dogs().empty());
    // With nothing queued there is no dog to spawn, and the caller gets null.
    EXPECT_EQ(empty.GetSpawnManager()->GetDogRespawnManager()->SpawnDog(), nullptr);
}

} // namespace
