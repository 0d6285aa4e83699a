/*
 * Drives dogs through patrols and random walks on small grids and checks which goals they take up,
 * and when. A test builds a level, spawns a dog with a behaviour, calls Play and runs the harness
 * for frames or seconds. Two views of the target are compared: the executor's Goal, which stays
 * set during a pause, and the movement's CurrentGoalPoint, which is empty once the dog stands.
 * Where only the choice of the next point matters, GetNext is called on a behaviour object
 * directly, with no dog.
 */
#include "game/characters/behaviours/MovementPathPatrol.h"
#include "game/characters/behaviours/MovementRandomInZone.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/grid/VectorUtility.h"
#include "tests/game/characters/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>
#include <vector>

using engine::math::Vector2;
using engine::math::Vector2Int;
using Type = MovementBehaviourConfig::Type;

namespace {

class BehaviourTest : public EnemiesTest {
protected:
    // Goals in the order the executor takes them up, each recorded once when it first appears.
    static void RecordGoals(const MovementBehaviourExecutor& executor, std::vector<Vector2Int>& goals) {
        // Only the last entry is compared, so a goal that comes round again on a later lap is
        // recorded again. The executor is polled, so this has to be called after every single
        // frame or a short goal could be missed.
        if (executor.Goal() && (goals.empty() || goals.back() != executor.Goal()->point)) {
            goals.push_back(executor.Goal()->point);
        }
    }
};

TEST_F(BehaviourTest, PatrolLoopsInListOrderWithoutPausing) {
    Level& level = MakeLevel(GridLevel(6, 6));
    const Vector2Int a{0, 0}, b{3, 0}, c{3, 3};
    DogController& dog = SpawnDog(level, DogSettings(a, Patrol({{a, 0.0f}, {b, 0.0f}, {c, 0.0f}})));
    dog.Play();
    auto* executor = dog.GetMovementBehaviourExecutor();
    auto* movement = dog.GetMovement();
    // When a goal is reached, the next one is already under way within the same step.
    int finishes = 0;
    int standingAfterFinish = 0;
    // Counts the finishes that find the movement without a next goal. By the time this handler
    // runs, the next leg must already be set.
    movement->PathFinished.Subscribe([&] {
        ++finishes;
        if (!movement->CurrentGoalPoint()) {
            ++standingAfterFinish;
        }
    });
    std::vector<Vector2Int> goals;
    // The frame limit makes a stuck patrol fail the comparison below instead of looping for ever.
    for (int frame = 0; frame < 400 && goals.size() < 6; ++frame) {
        harness.RunFrames(1);
        RecordGoals(*executor, goals);
    }
    EXPECT_EQ(goals, (std::vector<Vector2Int>{b, c, a, b, c, a}));
    // Guards the zero below: without any finishes, no standing dog could have been counted.
    EXPECT_GT(finishes, 3);
    EXPECT_EQ(standingAfterFinish, 0);
}

TEST_F(BehaviourTest, PausedGoalFacesItsLookDirectionThenWalksOn) {
    Level& level = MakeLevel(GridLevel(6, 3));
    const Vector2Int a{3, 1}, b{0, 1};
    DogController& dog = SpawnDog(level, DogSettings(b, Patrol({{a, 2.0f, MoveDirection::Left}, {b, 0.0f}})));
    dog.Play();
    auto* movement = dog.GetMovement();
    // The tile changes before the dog stands on its centre, so the missing goal point is what
    // tells that it has arrived and the pause has begun.
    ASSERT_TRUE(harness.RunUntil([&] { return TileOf(dog) == a && !movement->CurrentGoalPoint(); }, 5.0));

    // 1.9 seconds stay just inside the 2 second pause; the 0.2 run further down brings the total
    // to 2.1, just past it.
    harness.RunFor(1.9);
    EXPECT_EQ(TileOf(dog), a);
    EXPECT_FALSE(movement->Moving());
    EXPECT_EQ(movement->PreferredLookDirection(), MoveDirection::Left);
    EXPECT_NEAR(movement->Direction().x, -1.0f, 1e-4f);
    EXPECT_EQ(dog.GetMovementBehaviourExecutor()->Goal()->point, a);

    harness.RunFor(0.2);
    EXPECT_EQ(dog.GetMovementBehaviourExecutor()->Goal()->point, b);
    EXPECT_TRUE(movement->Moving());
}

TEST_F(BehaviourTest, RandomGoalsLieInTheBandAndInTheZone) {
    Level& level = MakeLevel(GridLevel(9, 9));
    MovementRandomInZoneConfig config;
    config.newPointsRadiusRange = {2, 4};
    config.hasIdleTime = true;
    config.idleTimeInterval = {0.5f, 1.5f};
    MovementRandomInZone walk(config, &level);
    const Vector2Int from{4, 4};
    for (int i = 0; i < 40; ++i) {
        const auto next = walk.GetNext(from);
        ASSERT_TRUE(next);
        // The path includes the starting tile, so its size less one is the number of steps: a path
        // of 3 tiles is 2 steps, the lower end of the band.
        const auto steps = static_cast<int>(Pathfinder::FindPath(from, next->point, level)->size()) - 1;
        EXPECT_GE(steps, 2);
        EXPECT_LE(steps, 4);
        EXPECT_GE(next->time, 0.5f);
        EXPECT_LE(next->time, 1.5f);
        EXPECT_EQ(next->lookDirection, MoveDirection::None);
    }

    // Outside its zone the enemy heads back in, from however far; inside, it stays in.
    config.restrictedZone = true;
    config.zone = {6, 6, 3, 3};
    config.hasIdleTime = false;
    // Built only after the config has its final values; the first walk is not used again after the
    // change.
    MovementRandomInZone zoned(config, &level);
    // From (0, 0) the zone starts at (6, 6), far beyond the band's 4 steps, so the zone has to win
    // over the band.
    for (const Vector2Int start : {Vector2Int{0, 0}, Vector2Int{7, 7}}) {
        for (int i = 0; i < 20; ++i) {
            const auto next = zoned.GetNext(start);
            ASSERT_TRUE(next);
            EXPECT_TRUE(config.zone.Contains(next->point)) << next->point.x << "," << next->point.y;
            EXPECT_EQ(next->time, 0.0f);
        }
    }
}

TEST_F(BehaviourTest, WalledInWalkerAsksEveryFrameAndStandsStill) {
    Level& level = MakeLevel(GridLevel(5, 5));
    const Vector2Int home{2, 2};
    std::vector<Obstacle*> walls;
    // Blocks all four neighbours, pushed in the order up, down, left, right, so index 3 is the
    // wall to the right, the one taken away below.
    for (const Vector2Int step : VectorUtility::Directions) {
        walls.push_back(&AddObstacle(level, home + step, true));
    }
    MovementBehaviourConfig behaviour;
    behaviour.type = Type::Random;
    behaviour.randomMovementConfig.newPointsRadiusRange = {1, 3};
    DogController& dog = SpawnDog(level, DogSettings(home, behaviour));
    dog.Play();
    harness.RunFrames(30);
    auto* executor = dog.GetMovementBehaviourExecutor();
    EXPECT_TRUE(executor->FollowNextPointPending());
    EXPECT_FALSE(executor->Goal());
    EXPECT_EQ(TileOf(dog), home);
    EXPECT_FALSE(dog.GetMovement()->Moving());

    // The very next frame after a way opens, the walker has a goal.
    level.GetGridManager()->RemoveObjectFromGrid(home + Vector2Int{1, 0}, &walls[3]->GetGameObject());
    harness.RunFrames(1);
    EXPECT_TRUE(executor->Goal());
}

TEST_F(BehaviourTest, UnreachablePatrolPointIsRetriedNextFrameNotAtOnce) {
    Level& level = MakeLevel(GridLevel(5, 5));
    const Vector2Int island{4, 4};
    // The corner tile has just two neighbours, and stones on both cut it off from the rest of the
    // grid.
    AddObstacle(level, {3, 4}, false);
    AddObstacle(level, {4, 3}, false);
    DogController& dog = SpawnDog(level, DogSettings({0, 0}, Patrol({{island, 0.0f}, {{1, 0}, 0.0f}})));
    int finishes = 0;
    dog.GetMovement()->PathFinished.Subscribe([&] { ++finishes; });
    dog.Play();
    harness.RunFrames(10);
    // One failed search a frame, and the patrol keeps the goal it could not reach.
    EXPECT_GE(finishes, 9);
    EXPECT_LE(finishes, 11);
    EXPECT_EQ(TileOf(dog), (Vector2Int{0, 0}));
}

TEST_F(BehaviourTest, StandingEnemyNeverMovesAndShortPatrolsAreReported) {
    Level& level = MakeLevel(GridLevel(5, 5));
    DogController& dog = SpawnDog(level, DogSettings({1, 1}));
    dog.Play();
    harness.RunFor(1.0);
    EXPECT_EQ(TileOf(dog), (Vector2Int{1, 1}));
    EXPECT_FALSE(dog.GetMovementBehaviourExecutor()->Goal());
    EXPECT_FALSE(dog.GetMovementBehaviourExecutor()->FollowNextPointPending());

    MovementPathPatrolConfig config;
    // One point is too few for a patrol and the key list is left empty, so both lists are
    // reported, each with its own message.
    config.points = {{{1, 1}, 0.0f}};
    config.changeOnKeyPicked = true;
    MovementPathPatrol patrol(config, &level);
    EXPECT_TRUE(
        log.Contains(engine::core::LogLevel::Error, "Path patrol config contains less than 2 points."));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error,
                             "Path patrol config contains less than 2 key picked points."));
    // An empty active list gives no goal rather than reading past its end.
    patrol.OnPigKeyPick();
    EXPECT_FALSE(patrol.GetNext({1, 1}));
}

TEST_F(BehaviourTest, KeyListTakesOverOnlyForAKeyInTheEnemysOwnLevel) {
    Level& own = MakeLevel(GridLevel(6, 6));
    Level& other = MakeLevel(GridLevel(6, 6));
    // Moves the second level 20 units aside so that the two 6 by 6 grids do not overlap in the
    // world.
    other.GetGameObject().GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    MovementBehaviourConfig behaviour = Patrol({{{0, 0}, 5.0f}, {{0, 5}, 5.0f}});
    behaviour.pathPatrolConfig.changeOnKeyPicked = true;
    behaviour.pathPatrolConfig.keyPickedPoints = {{{5, 5}, 0.0f}, {{5, 0}, 0.0f}};
    PigController& pig = PlacePig(other, {3, 3});
    DogController& dog = SpawnDog(own, DogSettings({0, 0}, behaviour));
    dog.Play();
    harness.RunFrames(5);
    auto* executor = dog.GetMovementBehaviourExecutor();
    auto* patrol = dynamic_cast<MovementPathPatrol*>(executor->Behaviour());
    ASSERT_NE(patrol, nullptr);
    ASSERT_TRUE(executor->Goal());
    const Vector2Int before = executor->Goal()->point;

    auto& key = engine::core::GameObject::Create("Key");
    pig.PickUpKey(&key);
    // The pig still belongs to the other level here, so its key must not switch this patrol.
    EXPECT_FALSE(patrol->KeyPicked());
    EXPECT_EQ(executor->Goal()->point, before);

    pig.DropKey();
    // Init with the other level pointer is what moves the pig into the dog's level before it takes
    // the key again.
    pig.Init(PigSettings(5, 0.0f), &own);
    pig.PickUpKey(&key);
    EXPECT_TRUE(patrol->KeyPicked());
    ASSERT_TRUE(executor->Goal());
    // No frame runs after the pickup, so the goal has to change within PickUpKey itself, to the
    // first point of the key list.
    EXPECT_EQ(executor->Goal()->point, (Vector2Int{5, 5}));
    // One way: dropping the key keeps the key list.
    pig.DropKey();
    EXPECT_TRUE(patrol->KeyPicked());
}

} // namespace
