/*
 * Takes a level through start, exit, gate and unloading on the fixture's small grid, checking the
 * events it raises and the state it leaves behind.
 */
#include "ContentsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/contents/BackgroundAnimator.h"

#include <string>

TEST_F(ContentsTest, StartStopAndTheExitRaiseTheirEventsInOrder) {
    Level& level = MakeLevel(SmallLevel(), 3);
    std::string events;
    level.Started.Subscribe([&] { events += "started "; });
    // Reads the flag inside the handler, so the text would differ if Stopped were raised before
    // the level was off.
    level.Stopped.Subscribe([&] { events += level.IsOn() ? "stopped(on) " : "stopped "; });
    level.NextLevel.Subscribe([&] { events += "next "; });

    EXPECT_EQ(level.background->sortingOrder, 3);
    EXPECT_EQ(level.LevelNumber(), 3);
    level.StartLevel();
    EXPECT_TRUE(level.IsOn());
    // Raised by hand, this one trigger must stop the level and then ask for the next.
    level.GetGridManager()->NextLevelTriggered.Raise();
    EXPECT_FALSE(level.IsOn());
    EXPECT_EQ(events, "started stopped next ");
    EXPECT_FLOAT_EQ(level.KeySpeedModifier()->Value(), 1.0f);
}

TEST_F(ContentsTest, PassageOpensTheGateAndClosesIt) {
    Level& level = MakeLevel(SmallLevel());
    auto* gate = level.GetGameObject().GetComponentInChildren<BackgroundAnimator>()->gateAnimator;
    ASSERT_NE(gate, nullptr);
    level.OpenNextLevelPassage();
    EXPECT_TRUE(gate->GetBool("gateOpened"));
    // The bool changes at once, but the animator needs a frame to enter the new state.
    harness.RunFrames(1);
    EXPECT_TRUE(gate->GetCurrentStateInfo().IsName("Open"));
    level.CloseNextLevelPassage();
    EXPECT_FALSE(gate->GetBool("gateOpened"));
}

TEST_F(ContentsTest, UnloadingTakesTheContentsWithTheLevel) {
    LevelConfig config = SmallLevel();
    config.spawnConfig.objects = {{{2, 2}, "Bush"}, {{4, 2}, "Trap"}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();
    // A weak reference can still be asked about the bush once it is destroyed, where a plain
    // pointer would dangle.
    engine::core::WeakRef<engine::core::GameObject> bush = ObjectsOn(level, {2, 2}).front();
    level.UnloadLevel();
    harness.RunFrames(1);
    EXPECT_EQ(bush.Get(), nullptr);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}
