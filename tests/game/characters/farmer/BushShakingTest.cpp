/*
 * Moves the pig around a bush and reads the bush's animator to see whether it shakes. The bush
 * looks for its pig when it is created, so the order in which the two are placed decides whether
 * it ever works: the first test places the pig first, the second places it too late.
 */
#include "FarmerFixture.h"
#include "engine/anim/Animator.h"
#include "game/characters/farmer/BushAnimatorController.h"

#include <gtest/gtest.h>

using engine::math::Vector2Int;

namespace {

// The shipped bush, radius 1: it shakes while the pig is at most one column and one row away.
TEST_F(FarmerTest, BushShakesWhileThePigIsNearInItsOwnLevel) {
    Level& level = MakeLevel(GridLevel(7, 7));
    Level& next = MakeLevel(GridLevel(7, 7));
    PigController& pig = PlacePig(level, {0, 0});
    SpawnConfig bushConfig;
    bushConfig.position = {3, 3};
    bushConfig.prefab = "Bush";
    engine::core::GameObject* bush = level.GetSpawnManager()->InstantiateOnGrid(bushConfig);
    ASSERT_NE(bush, nullptr);
    auto* shaking = bush->GetComponent<BushAnimatorController>();
    ASSERT_TRUE(shaking->Initialised());
    ASSERT_EQ(shaking->shackingRadius, 1);
    const engine::anim::Animator* animation =
        bush->FindChild("Shake")->GetComponent<engine::anim::Animator>();

    struct Case {
        Vector2Int pig;
        bool shakes;
    };
    // From the bush at {3, 3}, {4, 4} is one column and one row away and counts as near. {5, 3} is
    // two columns off, and {4, 5} is one column but two rows off, so both are out.
    for (const Case& c : {Case{{2, 2}, true}, Case{{4, 3}, true}, Case{{3, 3}, true}, Case{{5, 3}, false},
                          Case{{4, 5}, false}, Case{{4, 4}, true}, Case{{0, 0}, false}}) {
        Teleport(pig, c.pig);
        // One frame is enough because Teleport also sets the grid tile.
        harness.RunFrames(1);
        EXPECT_EQ(animation->GetBool("shacking"), c.shakes) << c.pig.x << "," << c.pig.y;
        EXPECT_TRUE(shaking->Idle()) << "a bush waits for the pig's next step";
    }

    Teleport(pig, {3, 2});
    harness.RunFrames(1);
    ASSERT_TRUE(animation->GetBool("shacking"));
    // The pig was next to the bush and keeps its tile numbers, so only the change of level can
    // stop the shaking.
    pig.Init(PigSettings(5, 0.0f), &next); // the same tile numbers in the next level
    Teleport(pig, {3, 2});
    harness.RunFrames(1);
    EXPECT_FALSE(animation->GetBool("shacking"));
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}

TEST_F(FarmerTest, BushWithoutAPigAtItsStartNeverShakes) {
    Level& level = MakeLevel(GridLevel(5, 5));
    SpawnConfig bushConfig;
    bushConfig.position = {2, 2};
    bushConfig.prefab = "Bush";
    engine::core::GameObject* bush = level.GetSpawnManager()->InstantiateOnGrid(bushConfig);
    ASSERT_NE(bush, nullptr);
    EXPECT_FALSE(bush->GetComponent<BushAnimatorController>()->Initialised());
    // Even on the bush's own tile this pig changes nothing, because the bush does not look for one
    // again.
    PigController& pig = PlacePig(level, {2, 2});
    harness.RunFrames(2);
    EXPECT_FALSE(bush->FindChild("Shake")->GetComponent<engine::anim::Animator>()->GetBool("shacking"));
    (void)pig;
}

} // namespace
