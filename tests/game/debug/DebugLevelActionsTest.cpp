/*
 * Exercises the debug panel's level buttons on a running level. OpenPanel builds the debug canvas
 * on the global manager's object and opens the panel through its corner button, so FlowRun has to
 * exist first. The test then enters a level, clicks, and reads the results from the panel, the pig
 * and the run's log.
 */
#include "engine/core/GameObject.h"
#include "game/debug/DebugBuilder.h"
#include "game/debug/DebugUICanvasContoller.h"
#include "game/debug/DebugUIController.h"
#include "tests/game/level/flow/FlowFixture.h"

#include <gtest/gtest.h>

namespace {

DebugUIController& OpenPanel() {
    engine::core::GameObject& canvas = DebugBuilder::Build(GlobalManager::Instance()->GetGameObject());
    canvas.GetComponent<DebugUICanvasContoller>()->Init();
    DebugUIController& panel = *DebugUICanvasContoller::Instance()->Panel();
    DebugUICanvasContoller::Instance()->openDebugButton.Click();
    return panel;
}

TEST(DebugLevelActionsTest, OnALevelThePanelNamesItGivesThePigAKeyAndPassesIt) {
    FlowRun run;
    DebugUIController& panel = OpenPanel();
    InGameManager& flow = run.Enter(1, 2);
    run.harness.RunFrames(1);
    EXPECT_EQ(panel.currentLevelText, "Current level: 2");

    ASSERT_NE(flow.Pig(), nullptr);
    EXPECT_FALSE(flow.Pig()->PickedUpKeyNow());
    panel.getKeyButton.Click();
    EXPECT_TRUE(flow.Pig()->PickedUpKeyNow());

    // Emptied so that a "passed" found below comes from this click.
    run.heard.clear();
    panel.passLevelButton.Click();
    run.harness.RunFrames(2);
    EXPECT_NE(run.heard.find("passed"), std::string::npos) << run.heard;
    run.harness.RunFrames(1);
    EXPECT_EQ(panel.currentLevelText, "Not on level"); // moving on to the next level
}

} // namespace
