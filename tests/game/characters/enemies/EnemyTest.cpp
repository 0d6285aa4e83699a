/*
 * Checks the parts enemies are built from, using dogs: the bite and its cooldown, the run ramp,
 * the speed factors, the level's hold on its enemies, death and the copying of configs. The bite
 * tests put pig and dog on one tile and switch the bite by hand, then count hit points over
 * simulated time. The speed tests read a product of base speed and factors, so they set the
 * walking switch to 1 first, as a standing dog's speed is 0. Frames last 0.02 s, so waits are
 * chosen to end clear of the moment a bite falls due.
 */
#include "EnemiesFixture.h"
#include "engine/assets/Record.h"
#include "game/characters/enemies/ConfigTemplate.h"

#include <gtest/gtest.h>

using engine::math::Vector2Int;

namespace {

class EnemyTest : public EnemiesTest {
protected:
    // A dog that never smells, so that only the test switches its bite.
    DogController& Biter(Level& level, Vector2Int tile) {
        EnemyConfig config = DogSettings(tile);
        // No distance is as small as -1, so even a pig on the dog's own tile goes unsmelled. A
        // smelling dog would switch the bite itself and disturb the test.
        config.dogConfig.smellRange = -1;
        DogController& dog = SpawnDog(level, config);
        dog.Play();
        return dog;
    }
};

TEST_F(EnemyTest, BiteTakesOneHitPointPerCooldownWhileTouching) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = PlacePig(level, {2, 2});
    DogController& dog = Biter(level, {2, 2});
    auto* killer = dog.GetComponent<PigKiller>();
    EXPECT_EQ(killer->Source(), DeathSource::Dog);
    EXPECT_FLOAT_EQ(killer->Collider()->Radius(), 0.3f);
    killer->TurnOn();
    harness.RunFrames(2); // contact, then the first bite
    EXPECT_EQ(pig.HP(), 4);
    // With a cooldown of 1 s, bites follow about 1 s and 2 s after the first, and the next would
    // come at 3 s: 4 - 2 = 2.
    harness.RunFor(2.5);
    EXPECT_EQ(pig.HP(), 2);
}

TEST_F(EnemyTest, LeavingAndComingBackDoesNotCutTheCooldownShort) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = PlacePig(level, {2, 2});
    DogController& dog = Biter(level, {2, 2});
    dog.GetComponent<PigKiller>()->TurnOn();
    harness.RunFrames(2);
    ASSERT_EQ(pig.HP(), 4);
    // Ends the contact, but the cooldown started by the first bite keeps running.
    MoveTo(pig, {0, 0});
    harness.RunFrames(5);
    EXPECT_FALSE(dog.GetComponent<PigKiller>()->DealingDamage());
    MoveTo(pig, {2, 2});
    // About 0.6 s have passed since the bite: 5 frames away and 0.5 s back. The dog touches the
    // pig again, yet no hit point goes until the next half second takes the total past 1 s.
    harness.RunFor(0.5);
    EXPECT_TRUE(dog.GetComponent<PigKiller>()->DealingDamage());
    EXPECT_EQ(pig.HP(), 4);
    harness.RunFor(0.5);
    EXPECT_EQ(pig.HP(), 3);
}

TEST_F(EnemyTest, SwitchedOffBiteHurtsNothingAndBitesAtOnceWhenBackOn) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = PlacePig(level, {2, 2});
    DogController& dog = Biter(level, {2, 2});
    auto* killer = dog.GetComponent<PigKiller>();
    killer->TurnOn();
    harness.RunFrames(2);
    killer->TurnOff();
    // Longer than the 1 s cooldown and in contact all the while, so the next bite is due as soon
    // as the killer is on again.
    harness.RunFor(1.5);
    EXPECT_EQ(pig.HP(), 4);
    killer->TurnOn();
    harness.RunFrames(1);
    EXPECT_EQ(pig.HP(), 3);
}

TEST_F(EnemyTest, RunRampsUpAndDownInOneOverAccelerationSeconds) {
    Level& level = MakeLevel(GridLevel(5, 5));
    DogController& dog = SpawnDog(level, DogSettings({0, 0})); // 1.5 with acceleration 2
    auto* run = dog.GetComponent<RunningController>();
    auto& speed = dog.GetMovement()->Speed();
    run->StartRunning();
    harness.RunFor(0.25);
    // Acceleration 2 makes the full ramp last 1 / 2 = 0.5 s, so half of it gives 1 + 0.5 x 0.5 =
    // 1.25. The wait is 12.5 frames and one frame changes the factor by 0.02, which is the
    // tolerance.
    EXPECT_NEAR(run->SpeedFactor(), 1.25f, 0.02f);
    harness.RunFor(0.25);
    EXPECT_FLOAT_EQ(run->SpeedFactor(), 1.5f);
    dog.GetMovement()->SpeedModifier()->SetValue(1.0f); // as if walking
    EXPECT_FLOAT_EQ(speed.Value(), speed.BaseValue() * 1.5f);
    // Running on after the ramp must not lift the factor above the multiplier.
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(run->SpeedFactor(), 1.5f);
    run->StopRunning();
    harness.RunFor(0.25);
    EXPECT_NEAR(run->SpeedFactor(), 1.25f, 0.02f);
    harness.RunFor(0.25);
    EXPECT_FLOAT_EQ(run->SpeedFactor(), 1.0f);

    // Without acceleration the run switches at once.
    RunningConfig instant;
    instant.runSpeedMultiplier = 2.0f;
    run->Init(instant);
    run->StartRunning();
    // Read without a frame in between, so the change has to happen inside StartRunning itself, and
    // below inside StopRunning.
    EXPECT_FLOAT_EQ(run->SpeedFactor(), 2.0f);
    run->StopRunning();
    EXPECT_FLOAT_EQ(run->SpeedFactor(), 1.0f);
}

TEST_F(EnemyTest, LevelHoldsEnemiesBackUntilItStartsAndSpeedsThemUpForTheKey) {
    LevelConfig config = GridLevel(6, 6);
    // The first dog has a patrol and shows whether the level lets it move. The second has none and
    // stands still, which leaves its speed free for the key checks.
    config.spawnConfig.enemies = {DogSettings({1, 1}, Patrol({{{1, 1}, 0.0f}, {{4, 1}, 0.0f}})),
                                  DogSettings({4, 4})};
    Level& level = MakeLevel(config);
    PigController& pig = PlacePig(level, {0, 5});
    level.PreloadLevel();
    const auto dogs = level.GetSpawnManager()->Dogs();
    ASSERT_EQ(dogs.size(), 2u);
    EXPECT_FALSE(dogs[0]->Enabled());
    EXPECT_FALSE(dogs[0]->GetMovementBehaviourExecutor()->Enabled());
    // Only the behaviour waits for the start; the collider is already on after the preload.
    EXPECT_TRUE(dogs[0]->GetComponent<engine::physics::CircleCollider2D>()->Enabled());
    harness.RunFor(0.5);
    EXPECT_EQ(TileOf(*dogs[0]), (Vector2Int{1, 1}));

    // A level started twice (the one behind the pig) must not add the key factor twice.
    level.StartLevel();
    level.StopLevel();
    level.StartLevel();
    EXPECT_TRUE(dogs[0]->GetMovementBehaviourExecutor()->Active());
    harness.RunFor(0.5);
    EXPECT_NE(TileOf(*dogs[0]), (Vector2Int{1, 1}));

    auto& speed = dogs[1]->GetMovement()->Speed();
    const float walking = speed.BaseValue();
    ASSERT_FLOAT_EQ(speed.Value(), 0.0f); // standing: the has-a-goal switch is 0
    auto* run = dogs[1]->GetComponent<RunningController>();
    // A bare object will do, since the level reacts to the pig holding a key.
    auto& key = engine::core::GameObject::Create("Key");
    pig.PickUpKey(&key);
    // The factor shows on a walking speed: base x switch x run x key.
    dogs[1]->GetMovement()->SpeedModifier()->SetValue(1.0f);
    // The pig is four columns away, so the dog does not run and its run factor is 1. If the second
    // start had added the key factor again, the speed would be walking x 1.15 x 1.15, or 1.3225
    // times walking.
    EXPECT_FLOAT_EQ(speed.Value(), walking * run->SpeedFactor() * 1.15f);
    pig.DropKey();
    EXPECT_FLOAT_EQ(speed.Value(), walking);

    level.StopLevel();
    EXPECT_FALSE(dogs[0]->GetComponent<PigKiller>()->Enabled());
    EXPECT_TRUE(dogs[0]->GetMovementBehaviourExecutor()->Enabled());
    // A stopped level no longer passes the key on to its enemies, so the same pickup leaves the
    // speed alone.
    pig.PickUpKey(&key);
    EXPECT_FLOAT_EQ(speed.Value(), walking);
}

TEST_F(EnemyTest, DeathTakesTheEnemyOffTheGridAndTheList) {
    Level& level = MakeLevel(GridLevel(5, 5));
    DogController& dog = SpawnDog(level, DogSettings({2, 3}));
    int died = 0;
    // The cast picks the Died event that Enemy declares, whatever the dog's class may have under
    // that name.
    static_cast<Enemy&>(dog).Died.Subscribe([&] { ++died; });
    ASSERT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<DogController>({2, 3}));
    dog.Explode();
    // The second blast finds the dog already dead and must not raise Died again. No frames run
    // before the checks, so the grid and the list have to be updated within the call.
    dog.Explode();
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(level.GetGridManager()->TileHasObjectWithComponent<DogController>({2, 3}));
    EXPECT_TRUE(level.GetSpawnManager()->Enemies().empty());
    EXPECT_FALSE(dog.GetMovement()->Enabled());
}

TEST_F(EnemyTest, ConfigFromTemplateIsACopyOfItsOwn) {
    ConfigTemplate walker = ConfigTemplate::Load("enemies/DogWalker");
    EXPECT_EQ(walker.templateConfig.movementBehaviourConfig.type, MovementBehaviourConfig::Type::Random);
    EnemyConfig first = EnemyConfig::FromTemplate(walker);
    EnemyConfig second = EnemyConfig::FromTemplate(walker);
    // Changes a nested list as well as a plain number, since a list shared with the template would
    // show up only here.
    first.movementBehaviourConfig.pathPatrolConfig.points.push_back({{1, 1}, 1.0f});
    first.dogConfig.smellRange = 9;
    EXPECT_TRUE(walker.templateConfig.movementBehaviourConfig.pathPatrolConfig.points.empty());
    EXPECT_EQ(second.dogConfig.smellRange, 2);
    // Comparing the JSON covers every field that is written out, not just the two changed above.
    EXPECT_EQ(engine::assets::ToJson(second), engine::assets::ToJson(walker.templateConfig));

    // A new config starts from the dog's and farmer's own defaults.
    const EnemyConfig fresh;
    EXPECT_EQ(fresh.dogConfig.smellRange, 2);
    EXPECT_EQ(fresh.farmerConfig.frontSightRange, 5);
    EXPECT_EQ(fresh.farmerConfig.sidesSightRange, 2);
    EXPECT_FLOAT_EQ(fresh.farmerConfig.timeBetweenRotations, 0.3f);
    EXPECT_FLOAT_EQ(fresh.farmerConfig.farmerRespawnTime.y, 7.5f);
    EXPECT_FLOAT_EQ(DogRespawnConfig{}.dogRespawnDelay.x, 5.0f);
}

} // namespace
