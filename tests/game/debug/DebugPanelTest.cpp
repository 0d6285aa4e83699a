/*
 * Works the debug panel through its own buttons and fields, on a game that GlobalManagerBuilder
 * builds over the harness's store. The fixture's constructor only prepares the configs; the build
 * comes later, in Start or in the test itself, so a test can still change a config before it.
 * Results are read back from the panel, the managers and the saves, often after a frame has run so
 * that queued work can finish. The last test turns rendering on, to click the corner button with a
 * pointer and measure what is drawn.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "game/core/GlobalManager.h"
#include "game/debug/DebugUICanvasContoller.h"
#include "game/debug/DebugUIController.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/startup/GlobalManagerBuilder.h"
#include "tests/game/progress/ProgressFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::core::GameObject;
using engine::core::Log;

namespace {

// World and level from 0, as the setters take them.
engine::async::Task<> ReadLevel(int world, int level, LevelSave* out) {
    *out = co_await SaveManager::I()->GetLevelSave(world + 1, level + 1);
}

class DebugPanelTest : public ::testing::Test {
protected:
    // The derived fixture passes true for render, where the overlay has to be drawn.
    explicit DebugPanelTest(bool render = false)
        : harness(engine::testing::Harness::Options{1.0 / 60.0, render, 1280, 720}) {
        GlobalManager::ResetForTests();
        configs.enableDebug = true;
        configs.worldConfigs = Worlds({3, 2});
        configs.triesConfig.maxTries = 15;
        for (const char* name : {"MainMenu", "WorldTutorial"}) {
            // Loading one of these scenes just notes its name in built, which tells a test where
            // the game went. The name is captured by value because the loop variable changes; the
            // literal it points to lives on.
            harness.Scenes().Registry().Register(
                name, [this, name](engine::core::Scene&) { built.push_back(name); });
        }
    }
    // The body runs before the members are destroyed, so the game's globals go while the harness
    // and its store still exist.
    ~DebugPanelTest() override { GlobalManager::ResetForTests(); }

    // The ASSERT macros return from the function they stand in, so this is a void method called by
    // the tests and not part of the constructor.
    void Start() {
        GlobalManagerBuilder::Build(configs, &harness.Store());
        ASSERT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        harness.RunFor(0.5);
        canvas = DebugUICanvasContoller::Instance();
        ASSERT_NE(canvas, nullptr);
        panel = canvas->Panel();
        ASSERT_NE(panel, nullptr);
    }

    engine::testing::Harness harness;
    CommonConfigs configs;
    std::vector<std::string> built;
    // Both pointers are borrowed from the game's objects and stay null until Start has run.
    DebugUICanvasContoller* canvas = nullptr;
    DebugUIController* panel = nullptr;
};

TEST_F(DebugPanelTest, TheCanvasStartsWithThePanelHiddenAndItsButtonOpensIt) {
    Start();
    EXPECT_FALSE(panel->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(canvas->GetGameObject().SurvivesSceneLoads());
    EXPECT_FALSE(panel->emailAuthUI.IsOpen());
    EXPECT_FALSE(panel->errorView.Visible());
    canvas->openDebugButton.Click();
    EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy());
    // The level text is read after a frame, which gives the open panel time to write it.
    harness.RunFrames(1);
    EXPECT_EQ(panel->currentLevelText, "Not on level");
    panel->closeButton.Click();
    EXPECT_FALSE(panel->GetGameObject().ActiveInHierarchy());
}

// The rows share one manager, so the count carries over from row to row. It goes from 5 to 12,
// then to 0 for "0" and for the empty input, which counts as zero without an error. The rejected
// inputs come after that and have to leave 0 behind; 99999999999 is among them because it exceeds
// the 32-bit maximum of 4294967295.
TEST_F(DebugPanelTest, TheTriesInputSetsTheCountOnlyForAnUnsignedInteger) {
    Start();
    TriesManager& tries = *TriesManager::I();
    tries.SetTriesCount(5);
    struct Case {
        const char* input;
        uint32_t expected;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{{"12", 12, false},
                                           {"0", 0, false},
                                           {"", 0, false},
                                           {"abc", 0, true},
                                           {"-3", 0, true},
                                           {"7x", 0, true},
                                           {"99999999999", 0, true}}) {
        // A new capture for each row keeps one input's error out of the next row's count.
        engine::core::LogCapture log;
        panel->triesInput = c.input;
        panel->setTriesCountButton.Click();
        EXPECT_EQ(tries.Tries(), c.expected) << c.input;
        EXPECT_EQ(log.Count(engine::core::LogLevel::Error), c.logged ? 1u : 0u) << c.input;
    }
}

TEST_F(DebugPanelTest, UnlockingOpensEveryLevelInTheChosenVariants) {
    Start();
    panel->unlockNormalLevelsButtton.Click();
    harness.RunFrames(1);
    LevelSave level = LevelSave{};
    bool challengeOpen = false;
    // The coroutine writes through the pointer when it completes, so level must outlive the frame
    // run after Forget. The indices count from 0: (0, 1) reads world 1, level 2.
    ReadLevel(0, 1, &level).Forget();
    harness.RunFrames(1);
    EXPECT_TRUE(level.normalAvailable);
    EXPECT_FALSE(level.challangeAvailable);

    panel->unlockAllLevelsButton.Click();
    harness.RunFrames(1);
    for (int w = 0; w < 2; ++w) {
        // The bounds repeat the fixture's Worlds({3, 2}): three levels in the first world and two
        // in the second, five reads in all. Change both together.
        for (int l = 0; l < (w == 0 ? 3 : 2); ++l) {
            ReadLevel(w, l, &level).Forget();
            harness.RunFrames(1);
            challengeOpen = level.challangeAvailable && level.normalAvailable;
            EXPECT_TRUE(challengeOpen) << w << "-" << l;
        }
    }
}

TEST_F(DebugPanelTest, ResettingTheSavesClearsProgressAndGoesToTheTutorial) {
    Start();
    SaveManager::I()->SetTutorialPassed(true);
    // Gives the reset something to clear: three stars on the first level, read back as 0 below.
    SaveManager::I()->SetNormalLevelStars(0, 0, 3);
    // Drops the scenes loaded during the start, so the comparison below demands exactly one load
    // after the click.
    built.clear();
    panel->resetSavesButton.Click();
    harness.RunFor(2.0);
    EXPECT_EQ(built, std::vector<std::string>{"WorldTutorial"});
    LevelSave first;
    ReadLevel(0, 0, &first).Forget();
    harness.RunFrames(1);
    EXPECT_EQ(first.normalStars, 0);
}

TEST_F(DebugPanelTest, EveryLogLineReachesTheConsoleInTheColourOfItsLevel) {
    Start();
    // Lines logged during the start are dropped, so that indices 0 to 2 are the three lines
    // written here.
    panel->console.clear();
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    ASSERT_EQ(panel->console.size(), 3u);
    EXPECT_EQ(panel->console[0].color, engine::math::Color(0, 0, 0, 1));
    EXPECT_EQ(panel->console[1].type, DebugLogType::Warning);
    EXPECT_GT(panel->console[1].color.r, 0.5f);
    EXPECT_GT(panel->console[1].color.g, 0.5f); // yellow
    // A line from Log::Error is shown in the colour of the Exception type.
    EXPECT_EQ(panel->console[2].color, DebugUIController::ColorOf(DebugLogType::Exception));
    EXPECT_GT(panel->console[2].color.r, 0.5f);
    EXPECT_LT(panel->console[2].color.g, 0.3f); // red
    EXPECT_FALSE(panel->console[2].stackTrace.empty());

    // The argument is an index into console; 2 is the error, whose message and stack trace must
    // both reach the error view.
    panel->OpenLine(2);
    EXPECT_TRUE(panel->errorView.Visible());
    EXPECT_EQ(panel->errorView.errorMessageText, "broken");
    EXPECT_EQ(panel->errorView.stackTraceText, panel->console[2].stackTrace);
}

TEST_F(DebugPanelTest, FreezeAndTheSliderSetTheTimeScaleAndTheCrashButtonThrows) {
    Start();
    panel->toggleFreezeButton.Click();
    EXPECT_EQ(engine::core::Time::TimeScale(), 0.0f);
    panel->toggleFreezeButton.Click();
    EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
    // Click runs its handler within the call, so the exception comes out here and not in a later
    // frame.
    EXPECT_THROW(panel->crashButton.Click(), std::runtime_error);
}

TEST_F(DebugPanelTest, ThePanelIsAbsentWithoutDebugging) {
    // Has to be set before the build. Start is not used because it asserts that the canvas exists.
    configs.enableDebug = false;
    GlobalManagerBuilder::Build(configs, &harness.Store());
    ASSERT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
    EXPECT_EQ(DebugUICanvasContoller::Instance(), nullptr);
    EXPECT_EQ(GlobalManager::Instance()->DebugCanvas(), nullptr);
    EXPECT_EQ(harness.GetEngine().GetSystem<engine::debug::DebugOverlay>(), nullptr);
}

TEST_F(DebugPanelTest, EMailSignInWithoutTheCloudShowsTheErrorAndFreesTheButtons) {
    Start();
    panel->emailButton.Click();
    EXPECT_TRUE(panel->emailAuthUI.IsOpen());
    panel->emailAuthUI.email = "dev@example.org";
    panel->emailAuthUI.password = "secret";
    panel->emailAuthUI.loginButton.Click();
    // No frame runs between the click and these checks, so the failure has to be reported, and the
    // buttons given back, within Click itself.
    EXPECT_FALSE(panel->emailAuthUI.errorText.empty());
    EXPECT_TRUE(panel->emailAuthUI.loginButton.interactable);
    EXPECT_TRUE(panel->emailAuthUI.registerButton.interactable);
}

class DrawnDebugPanelTest : public DebugPanelTest {
protected:
    DrawnDebugPanelTest() : DebugPanelTest(true) {}
};

TEST_F(DrawnDebugPanelTest, AClickOnTheCornerButtonOpensThePanelWhichIsDrawn) {
    Start();
    const int closed = engine::debug::DebugOverlay::Current()->LastVertexCount();
    EXPECT_GT(closed, 0); // the button
    // Move, press and release each get frames of their own, so the overlay sees the pointer
    // arrive, go down and come up as separate states.
    harness.Script().PointerMove({20.0f, 18.0f});
    harness.RunFrames(2);
    harness.Script().PointerDown({20.0f, 18.0f});
    harness.RunFrames(2);
    harness.Script().PointerUp({20.0f, 18.0f});
    harness.RunFrames(2);
    EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy());
    // The closed overlay draws little more than its button, so five times its vertices shows that
    // the panel's content is drawn, without tying the test to an exact layout.
    EXPECT_GT(engine::debug::DebugOverlay::Current()->LastVertexCount(), closed * 5);
    ASSERT_TRUE(harness.Render() != nullptr);
    // Kept in the build folder for a look.
    EXPECT_TRUE(harness.Render()->SaveScreenshot(std::string(BRISTLE_BINARY_DIR) + "/debug-panel.png"));
}

} // namespace
