/*
 * Checks how scene loads are queued, how values are handed from one scene to the next, and how the
 * loading screen holds back a load. The registered scenes build nothing; each just notes its name
 * and the frame, so the list of builds shows which loads really ran and when. Tests ask for loads,
 * let the harness run until the queue is empty and then look at that list. The last test covers
 * the animated dots of the loading label on their own.
 */
#include "game/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/LoaderText.h"
#include "game/core/LoaderUIController.h"
#include "game/presentation/common/UIConfig.h"
#include "game/startup/LoaderBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using CommonManagers::SceneManager;
using engine::core::GameObject;
using engine::core::LogLevel;

namespace {

// Keeps the scene manager on an object that survives scene loads; otherwise the first load would
// take it away together with its queue.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        for (const char* name : {"MainMenu", "WorldTutorial", "World2", "World3Challanges", "LoadingScene",
                                 "mainmenu_old", "TheMAINMENU", "World1"}) {
            // The builder runs when the scene is really built, not when the load is asked for, so
            // the frame noted is that of the build.
            harness.Scenes().Registry().Register(name, [this, name](engine::core::Scene&) {
                builds.push_back({name, harness.FramesRun()});
            });
        }
        GameObject& holder = GameObject::Create("Services");
        holder.SetSurvivesSceneLoads();
        scenes = &holder.AddComponent<SceneManager>();
    }

    std::string Active() { return harness.Scenes().ActiveSceneName(); }
    // Waits until nothing is loading and nothing is queued, since between two queued loads one of
    // these alone could look finished. One more frame then lets the last scene settle.
    void Settle() {
        ASSERT_TRUE(
            harness.RunUntil([&] { return !scenes->IsLoading() && scenes->QueuedLoads() == 0; }, 10.0));
        harness.RunFrames(1);
    }

    struct Build {
        std::string scene;
        uint64_t frame;
    };
    engine::testing::Harness harness;
    SceneManager* scenes = nullptr;
    std::vector<Build> builds;
};

TEST_F(SceneManagerTest, LoadsAskedInOneFrameRunOneAfterTheOtherNoneDropped) {
    scenes->ToWorld(2);
    scenes->ToMainMenu(3);
    scenes->ToTutorial();
    // The first request starts at once and the other two wait, hence a queue of 2 for three
    // requests.
    EXPECT_TRUE(scenes->IsLoading());
    EXPECT_EQ(scenes->QueuedLoads(), 2u);
    Settle();
    ASSERT_EQ(builds.size(), 3u);
    EXPECT_EQ(builds[0].scene, "World2");
    EXPECT_EQ(builds[1].scene, "MainMenu");
    EXPECT_EQ(builds[2].scene, "WorldTutorial");
    // Strictly rising frame numbers show that no two scenes were built in the same frame.
    EXPECT_LT(builds[0].frame, builds[1].frame);
    EXPECT_LT(builds[1].frame, builds[2].frame);
    EXPECT_EQ(Active(), "WorldTutorial");
    EXPECT_EQ(scenes->world, 3); // set by the menu load, kept by the tutorial's
}

TEST_F(SceneManagerTest, AMissingSceneIsAnErrorAndTheQueueGoesOn) {
    engine::core::LogCapture log;
    // No scene of this name is registered. The load has to fail with an error and still make way
    // for the menu behind it.
    scenes->LoadSceneWithLoader("World9");
    scenes->ToMainMenu();
    Settle();
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(scenes->IsLoading());
}

TEST_F(SceneManagerTest, SceneNamesAndHandOverValues) {
    EXPECT_EQ(SceneManager::WorldSceneName(12), "World12");
    // The scene name carries the same spelling as the method; the registered name has to match it
    // letter for letter.
    scenes->ToWorldChallange(3);
    Settle();
    EXPECT_EQ(Active(), "World3Challanges");

    scenes->ToWorld(2);
    Settle();
    // Set after the load has settled, to show that a reload keeps the chosen level.
    scenes->loadedLevel = 4;
    scenes->ReloadScene();
    Settle();
    EXPECT_EQ(Active(), "World2");
    EXPECT_EQ(builds.back().scene, "World2");
    // World3Challanges, World2 and World2 again: the reload builds the scene anew instead of
    // keeping the one that is open.
    EXPECT_EQ(builds.size(), 3u);
    EXPECT_EQ(scenes->loadedLevel, 4);

    scenes->world = 2;
    // Clears the world set just before and raises the transition flag for the menu to read.
    scenes->ToMainMenuWithTransition();
    Settle();
    EXPECT_FALSE(scenes->world.has_value());
    EXPECT_TRUE(scenes->worldTransition);
}

TEST_F(SceneManagerTest, InMainMenuMatchesTheNameInAnyCase) {
    // The name only has to contain the words, in any case: both a suffix and a prefix still count
    // as the menu.
    const std::map<std::string, bool> cases = {
        {"MainMenu", true}, {"mainmenu_old", true}, {"TheMAINMENU", true}, {"World1", false}};
    for (const auto& [scene, expected] : cases) {
        scenes->LoadSceneWithLoader(scene);
        Settle();
        EXPECT_EQ(scenes->InMainMenu(), expected) << scene;
    }
}

TEST_F(SceneManagerTest, TheNewSceneWaitsForTheLoaderToFadeInEvenWhileTheGameIsFrozen) {
    GameObject& holder = GameObject::Create("Loader host");
    // The loader has to outlive the scene change it covers.
    holder.SetSurvivesSceneLoads();
    auto* loader = LoaderBuilder::Build(holder).GetComponent<LoaderUIController>();
    ASSERT_NE(loader, nullptr);
    loader->Init();
    EXPECT_EQ(LoaderUIController::Instance(), loader);
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(loader->Alpha(), 0.0f);
    EXPECT_FALSE(loader->BlocksTouches());

    // Stops game time. The fade has to run on real time, or the load waiting for it would never
    // start.
    engine::core::Time::SetTimeScale(0.0f);
    scenes->ToMainMenu();
    const float fade = UIConfig::I().uiFadeTime;
    // Halfway through the fade the alpha lies strictly between 0 and 1, touches are already
    // blocked and no scene has been built.
    harness.RunFor(fade * 0.5);
    EXPECT_TRUE(builds.empty());
    EXPECT_GT(loader->Alpha(), 0.0f);
    EXPECT_LT(loader->Alpha(), 1.0f);
    EXPECT_TRUE(loader->BlocksTouches());
    Settle();
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_FLOAT_EQ(loader->Alpha(), 1.0f); // the scene that loaded turns it off when it is ready
    // The time scale is global, so it is put back for whatever runs next.
    engine::core::Time::SetTimeScale(1.0f);
}

TEST(LoaderTextTest, DotsCountUpToThreeInRealTimeThenStartOver) {
    engine::testing::Harness harness;
    GameObject& object = GameObject::Create("Label");
    auto& text = object.AddComponent<engine::ui::Text>();
    text.text = "Wait";
    auto& dots = object.AddComponent<LoaderText>();
    dots.Init();
    // With game time stopped, the dots can advance only on real time.
    engine::core::Time::SetTimeScale(0.0f);
    dots.StartAnimation();
    std::vector<std::string> seen{text.text};
    // Five steps from the bare label give one, two and three dots, then none, then one again.
    for (int i = 0; i < 5; ++i) {
        harness.RunFor(LoaderText::DotSeconds);
        seen.push_back(text.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Wait", "Wait.", "Wait..", "Wait...", "Wait", "Wait."}));
    dots.StopAnimation();
    // The label was at one dot when stopped. It must return to the plain text and stay there.
    harness.RunFor(1.0);
    EXPECT_EQ(text.text, "Wait");
    engine::core::Time::SetTimeScale(1.0f);
}

} // namespace
