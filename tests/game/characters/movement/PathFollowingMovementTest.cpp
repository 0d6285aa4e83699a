/*
 * Walks a character along tile paths on a real grid with physics steps and checks where it goes,
 * which events it raises and what its animator is fed. Each test builds the character through the
 * fixture, hands it a path and then runs frames, reading position, speed and the two event
 * counters. The cases cover a full walk, degenerate paths, re-planning on the way, holding by a
 * speed modifier, and the different ways of ending a walk. The last two look at a character at
 * rest and at the animation parameters.
 */
#include "game/characters/movement/PathFollowingMovement.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/movement/MovementAnimator.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/grid/PositionInGridController.h"
#include "tests/game/level/grid/GridFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

using engine::core::GameObject;
using engine::math::Vector2;
using engine::math::Vector2Int;
using grid_test::GridTest;
using grid_test::SquareConfig;
using Path = PathFollowingMovement::Path;

namespace {

// The event counters run for the whole test and are not reset when a new path is given, so later
// expectations add up over all paths followed so far.
class WalkTest : public GridTest {
protected:
    // A dog-like character on 1 x 1 tiles, 2 units a second: 0.04 units each 0.02 s step.
    PathFollowingMovement& Character(Vector2Int tile) {
        // A level the test has already made is kept; otherwise a default one of 6 x 4 tiles is
        // built.
        if (grid == nullptr) {
            MakeLevel(SquareConfig(6, 4));
        }
        character = &GameObject::Create("dog");
        character->GetTransform().SetPosition(grid->GetTileCenter(tile));
        character->AddComponent<engine::physics::Rigidbody2D>().SetBodyType(
            engine::physics::BodyType2D::Kinematic);
        character->AddComponent<engine::physics::CircleCollider2D>().SetRadius(0.3f);
        positions = &character->AddComponent<PositionInGridController>();
        auto& movement = character->AddComponent<PathFollowingMovement>();
        MovementConfig config;
        config.baseSpeed = 2.0f;
        movement.Init(config, level);
        movement.ArrivedAtTile.Subscribe([this] { ++arrived; });
        movement.PathFinished.Subscribe([this] { ++finished; });
        return movement;
    }

    Vector2 At() const { return character->GetTransform().Position().XY(); }

    // Runs steps until the path is done, noting every position on the way.
    std::vector<Vector2> WalkToTheEnd(int maxSteps = 500) {
        std::vector<Vector2> trail;
        // The loop ends on the first PathFinished of the test, so once one path has finished a
        // further call runs no frames; tests with a second path step it with RunFrames. The step
        // limit keeps a walk that never finishes from hanging the test.
        for (int i = 0; i < maxSteps && finished == 0; ++i) {
            harness.RunFrames(1);
            trail.push_back(At());
        }
        return trail;
    }

    GameObject* character = nullptr;
    PositionInGridController* positions = nullptr;
    int arrived = 0;
    int finished = 0;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(WalkTest, PathFromTheOwnTileWalksStraightOnTileByTile) {
    auto& movement = Character({0, 0});
    EXPECT_EQ(positions->PositionInGrid(), Vector2Int(0, 0));
    // The path is (0,0), (1,0), (2,0), but the first goal is (1,0): the tile the character stands
    // on is skipped. That is also why two arrivals are expected below, not three.
    movement.FollowPath(Pathfinder::FindPath({0, 0}, {2, 0}, *level));
    ASSERT_TRUE(movement.CurrentGoalPoint());
    ExpectNear(*movement.CurrentGoalPoint(), grid->GetTileCenter({1, 0}), 1e-5f);

    const auto trail = WalkToTheEnd();
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(arrived, 2);
    // Straight to the right, never back to the start tile's centre.
    for (size_t i = 1; i < trail.size(); ++i) {
        ASSERT_GE(trail[i].x, trail[i - 1].x - 1e-5f) << "step " << i;
        ASSERT_NEAR(trail[i].y, 0.5f, 1e-4f);
    }
    ExpectNear(At(), grid->GetTileCenter({2, 0}));
    // 2 units at 0.04 a step.
    EXPECT_NEAR(static_cast<double>(trail.size()), 50.0, 2.0);
    EXPECT_EQ(positions->PositionInGrid(), Vector2Int(2, 0));
    // The grid must list the character on its new tile and drop it from the old one, not just
    // report a new position.
    EXPECT_TRUE(grid->TileHasObjectWithComponent<PathFollowingMovement>({2, 0}));
    EXPECT_FALSE(grid->TileHasObjectWithComponent<PathFollowingMovement>({0, 0}));

    // At the end it stands still.
    harness.RunFrames(3);
    EXPECT_FALSE(movement.Moving());
    EXPECT_FLOAT_EQ(movement.Speed(), 0.0f);
    ExpectNear(character->GetComponent<engine::physics::Rigidbody2D>()->Velocity(), {0.0f, 0.0f}, 1e-6f);
    EXPECT_EQ(finished, 1);
}

TEST_F(WalkTest, OneTilePathWalksToThatCentreThenFinishes) {
    auto& movement = Character({0, 0});
    // Still inside tile (0,0) but away from its centre at (0.5, 0.5), so there is a distance to
    // walk even though the path holds only the tile it stands on.
    character->GetTransform().SetPosition(Vector2{0.8f, 0.3f});
    movement.FollowPath(Path{{0, 0}});
    WalkToTheEnd();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(arrived, 1);
    ExpectNear(At(), grid->GetTileCenter({0, 0}));
}

TEST_F(WalkTest, MissingOrEmptyPathFinishesAtOnce) {
    auto& movement = Character({0, 0});
    // Both calls raise PathFinished before FollowPath returns, with no frame run; a subscriber
    // must be ready for that.
    movement.FollowPath(std::nullopt);
    EXPECT_EQ(finished, 1);
    movement.FollowPath(Path{});
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(movement.CurrentGoalPoint());
    harness.RunFrames(5);
    ExpectNear(At(), grid->GetTileCenter({0, 0}), 1e-5f);
    EXPECT_EQ(arrived, 0);
}

TEST_F(WalkTest, NewPathFromTheStartTileKeepsWalkingToTheSecondTile) {
    auto& movement = Character({0, 0});
    movement.FollowPath(Path{{0, 0}, {1, 0}, {2, 0}});
    harness.RunFrames(10); // 0.4 units on: off the start tile's centre, walking to (1, 0)
    // About 0.5 + 0.4 = 0.9, just short of the tile border at 1, so (0,0) is still the right start
    // for the new path.
    const float x = At().x;
    // A re-plan from the tile it still stands on: it must not turn back to that tile's centre.
    movement.FollowPath(Path{{0, 0}, {1, 0}, {1, 1}});
    ExpectNear(*movement.CurrentGoalPoint(), grid->GetTileCenter({1, 0}), 1e-5f);
    harness.RunFrames(1);
    EXPECT_GT(At().x, x);
    WalkToTheEnd();
    ExpectNear(At(), grid->GetTileCenter({1, 1}));
}

TEST_F(WalkTest, ZeroSpeedModifierHoldsTheCharacterAndOneReleasesIt) {
    auto& movement = Character({0, 0});
    // The two waypoints are three tiles apart: the walk goes straight to the next listed centre,
    // and neighbouring tiles need not be spelled out.
    movement.FollowPath(Path{{0, 0}, {3, 0}});
    harness.RunFrames(5);
    const auto hold = std::make_shared<Modifier<float>>(0.0f);
    movement.Speed() += hold;
    // One frame lets the zero speed reach the body before the resting position is noted.
    harness.RunFrames(1);
    const Vector2 held = At();
    harness.RunFrames(10);
    ExpectNear(At(), held, 1e-5f);
    EXPECT_FALSE(movement.Moving());

    // The modifier stays applied, and the path was kept during the hold. One frame later the
    // character has gone one full step, 2 units a second * 0.02 s = 0.04.
    hold->SetValue(1.0f);
    harness.RunFrames(1);
    EXPECT_TRUE(movement.Moving());
    EXPECT_NEAR(At().x - held.x, 0.04f, 1e-4f);
}

TEST_F(WalkTest, StoppingOrResettingThePath) {
    auto& movement = Character({0, 0});
    movement.FollowPath(Path{{0, 0}, {1, 0}, {2, 0}});
    harness.RunFrames(5);
    // A reset keeps the tile being walked to, then finishes there.
    movement.ResetPath();
    // Five steps of 0.04 put it near x = 0.7, between the centres of (0,0) and (1,0). It finishes
    // at (1,0), and (2,0) is dropped.
    WalkToTheEnd();
    EXPECT_EQ(finished, 1);
    ExpectNear(At(), grid->GetTileCenter({1, 0}));

    movement.FollowPath(Path{{1, 0}, {1, 3}});
    harness.RunFrames(5);
    // Unlike a reset, this drops the goal at once and raises no PathFinished, so the count stays
    // at the 1 from the first walk.
    movement.StopMovement();
    harness.RunFrames(5);
    EXPECT_EQ(finished, 1) << "stopping is not finishing";
    EXPECT_FALSE(movement.CurrentGoalPoint());
    EXPECT_FALSE(movement.Moving());

    movement.FollowPath(Path{{1, 0}, {1, 3}});
    harness.RunFrames(5);
    // Disabling clears the goal and the direction straight away, without a frame in between.
    movement.SetEnabled(false);
    EXPECT_FALSE(movement.CurrentGoalPoint());
    EXPECT_EQ(movement.Direction(), Vector2::Zero());
}

TEST_F(WalkTest, StandingCharacterFacesItsPreferredSide) {
    auto& movement = Character({1, 1});
    // With no path, only the direction changes; the character neither moves nor counts as moving.
    movement.SetPreferredLookDirection(MoveDirection::Up);
    harness.RunFrames(2);
    EXPECT_EQ(movement.Direction(), Vector2(0.0f, 1.0f));
    EXPECT_FALSE(movement.Moving());
    ExpectNear(At(), grid->GetTileCenter({1, 1}), 1e-5f);
}

TEST_F(WalkTest, AnimatorFollowsTheWalkAndKeepsFacingAtRest) {
    auto& movement = Character({0, 0});
    auto& animator = character->AddComponent<engine::anim::Animator>();
    animator.SetController(engine::anim::AnimatorController::Parse(nlohmann::json::parse(R"({
        "parameters": [ { "name": "speedX", "type": "float" }, { "name": "speedY", "type": "float" },
                        { "name": "moving", "type": "bool" } ],
        "states": [ { "name": "Idle", "length": 1.0, "loop": true } ] })"),
                                                                   "test dog"));
    auto& feed = character->AddComponent<MovementAnimator>();
    // Init writes the starting direction itself, down being (0, -1), so the animator faces
    // correctly before the first frame.
    feed.Init(MoveDirection::Down);
    EXPECT_FLOAT_EQ(animator.GetFloat("speedX"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("speedY"), -1.0f);
    EXPECT_FALSE(animator.GetBool("moving"));

    movement.FollowPath(Path{{0, 0}, {1, 0}});
    harness.RunFrames(3);
    // The value is 1 although the character walks at 2 units a second: the animator gets the
    // direction, not the velocity.
    EXPECT_FLOAT_EQ(animator.GetFloat("speedX"), 1.0f);
    EXPECT_NEAR(animator.GetFloat("speedY"), 0.0f, 1e-6f);
    EXPECT_TRUE(animator.GetBool("moving"));

    WalkToTheEnd();
    // The finished walk needs further frames to show up in the animator.
    harness.RunFrames(2);
    EXPECT_FALSE(animator.GetBool("moving"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speedX"), 1.0f) << "a character at rest keeps facing the same way";
}
