/*
 * Starts the whole set of global services with fake sign-in and cloud storage, and checks the
 * order of the start, the scene it ends in and what the player sees when something fails. Building
 * the manager only prepares it; the services start when the harness runs frames. The time in
 * between is used to swap in fakes, remove a service or subscribe to events. Later tests raise
 * sign-in and sign-out on a running game and look at which scenes get built as a result.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/StorageHealth.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/presentation/common/ToastManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/CloudServicesManager.h"
#include "game/startup/GlobalManagerBuilder.h"
#include "tests/game/progress/ProgressFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::core::GameObject;
using engine::core::LogLevel;

namespace {

// Gathers the names of started services and built scenes in the order they come. Tests clear these
// lists to look at one phase alone.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        // The global manager and storage health are shared by the whole process, so leftovers of
        // an earlier test are cleared before anything is built.
        GlobalManager::ResetForTests();
        engine::platform::StorageHealth::Reset();
        configs.worldConfigs = Worlds({3, 2});
        configs.triesConfig.maxTries = 15;
        configs.triesConfig.timeForRestoration = 600.0f;
        for (const char* name : {"MainMenu", "WorldTutorial"}) {
            harness.Scenes().Registry().Register(
                name, [this, name](engine::core::Scene&) { built.push_back(name); });
        }
    }
    // Application lifecycle is shared as well; resetting it keeps this test's state from reaching
    // the next one.
    ~StartUpTest() override {
        GlobalManager::ResetForTests();
        engine::platform::StorageHealth::Reset();
        engine::platform::ApplicationLifecycle::Current().Reset();
    }

    // Builds the manager on the given store, or on the harness's own when none is given. Must be
    // followed by frames for anything to start, so callers can still change the result.
    GlobalManager& Build(engine::platform::IKeyValueStore* store = nullptr) {
        GameObject& root = GlobalManagerBuilder::Build(configs, store != nullptr ? store : &harness.Store());
        auto* manager = root.GetComponent<GlobalManager>();
        manager->StartingService.Subscribe([this](const std::string& name) { started.push_back(name); });
        // The fakes go in before the first frame, ahead of the services' own start.
        root.GetComponentInChildren<CloudServicesManager>()->UseService(auth);
        root.GetComponentInChildren<SaveManager>()->UseCloudSaveProviders(
            [this](const std::vector<WorldConfig>& worlds,
                   uint32_t restors) -> std::unique_ptr<ICloudSaveProvider> {
                // Reads the user id when the provider is made, so a user must be set on the fake
                // before sign-in is raised.
                return std::make_unique<FakeCloudSaveProvider>(cloud, auth->user->userId, worlds, restors);
            });
        return *manager;
    }
    // The extra second after initialisation gives the first scene time to load.
    void RunUntilStarted() {
        ASSERT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        harness.RunFor(1.0);
    }
    std::string Active() { return harness.Scenes().ActiveSceneName(); }

    engine::testing::Harness harness;
    CommonConfigs configs;
    std::shared_ptr<FakeAuthService> auth = std::make_shared<FakeAuthService>();
    FakeCloud cloud;
    std::vector<std::string> built;
    std::vector<std::string> started;
};

TEST_F(StartUpTest, StartsTheServicesInOrderAndOpensTheTutorialOnAFirstRun) {
    GlobalManager& manager = Build();
    // Building alone starts nothing; this changes only once frames run.
    EXPECT_FALSE(GlobalManager::Initialized());
    RunUntilStarted();
    // The order is part of the check: cloud services come before the save, and the save before the
    // tries.
    EXPECT_EQ(started, (std::vector<std::string>{"CloudServicesManager", "SaveManager", "NotificationManager",
                                                 "SceneManager", "AudioManager", "TriesManager",
                                                 "PlayerAnalyticsManager", "AnalyticsManager", "ToastManager",
                                                 "SocialSdkManager", "PerformanceManager"}));
    EXPECT_EQ(GlobalManager::Instance(), &manager);
    EXPECT_EQ(built, std::vector<std::string>{"WorldTutorial"});
    EXPECT_EQ(Active(), "WorldTutorial");
    EXPECT_EQ(manager.DebugCanvas(), nullptr);
    ASSERT_NE(manager.Loader(), nullptr);
    EXPECT_FLOAT_EQ(manager.Loader()->Alpha(), 1.0f); // up until the scene that loaded turns it off
    EXPECT_EQ(manager.TriesManager()->Tries(), manager.commonConfigs.triesConfig.currentTries); // as restored
}

TEST_F(StartUpTest, StandInServicesSayTheyAreOfflineAndNeverReady) {
    engine::core::LogCapture log;
    // Takes out the fake that Build has just installed, leaving cloud services without a backend.
    Build().GetGameObject().GetComponentInChildren<CloudServicesManager>()->UseService(nullptr);
    RunUntilStarted();
    for (const char* line :
         {"Cloud services offline: no account backend is configured; progress stays on this device.",
          "Frame timing telemetry not built: nothing is annotated or uploaded."}) {
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;
    }
    // Goes through each captured line, whatever its level: none may claim that something is ready
    // or started.
    for (const auto& [level, text] : log.Lines()) {
        EXPECT_EQ(text.find("ready"), std::string::npos) << text;
        EXPECT_EQ(text.find("started"), std::string::npos) << text;
    }
}

TEST_F(StartUpTest, ALaterRunWithTheTutorialPassedOpensTheMainMenu) {
    GlobalManager& manager = Build();
    RunUntilStarted();
    manager.SaveManager()->SetTutorialPassed(true);
    // Writes the passed tutorial to the harness's store, which outlives the manager and is used
    // again by the second Build.
    manager.SaveManager()->SaveGame();
    // The old manager must be really gone, which takes a frame, before the static state is reset
    // and a new one is built in its place.
    GameObject::Destroy(&manager.GetGameObject());
    harness.RunFrames(1);
    GlobalManager::ResetForTests();
    built.clear();

    Build();
    RunUntilStarted();
    EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
}

TEST_F(StartUpTest, ASecondGlobalManagerDestroysItselfAndStartsNothing) {
    GlobalManager& first = Build();
    RunUntilStarted();
    started.clear();
    GlobalManagerBuilder::Build(configs, &harness.Store());
    // The second manager needs frames to notice the first and remove itself. The empty list below
    // shows that none of its services began to start.
    harness.RunFrames(2);
    EXPECT_EQ(harness.GetEngine().FindObjectsOfType<GlobalManager>().size(), 1u);
    EXPECT_EQ(GlobalManager::Instance(), &first);
    EXPECT_TRUE(started.empty());
    // The second set came with its own save manager, which must not have replaced the first as the
    // shared instance.
    EXPECT_EQ(SaveManager::I(), first.SaveManager());
}

TEST_F(StartUpTest, AFailureIsShownOnTheLoadingScreenLoggedAndEndsStartUp) {
    engine::core::LogCapture log;
    GlobalManager& manager = Build();
    // Removes one service after building and before the start, so start-up comes upon the gap on
    // its own.
    GameObject::Destroy(manager.GetGameObject().GetComponentInChildren<TriesManager>());
    harness.RunFor(2.0);
    EXPECT_FALSE(GlobalManager::Initialized());
    EXPECT_TRUE(built.empty());
    ASSERT_NE(manager.Loader(), nullptr);
    ASSERT_TRUE(manager.Loader()->errorMessageText);
    EXPECT_EQ(manager.Loader()->errorMessageText->text, "A service is missing from the global manager.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A service is missing from the global manager."));
    // The loader stays fully visible, since the message is shown on it and no scene follows to
    // turn it off.
    EXPECT_FLOAT_EQ(manager.Loader()->Alpha(), 1.0f);
}

// A full disk or a read-only profile: every write fails, from the first preferences on.
TEST_F(StartUpTest, AStoreThatFailsItsWritesIsToldOnceInAToastAndPlayGoesOn) {
    engine::platform::MemoryKeyValueStore failing;
    failing.SetFailWrites(true);
    // Set by pointer to a local store, so it has to be switched back before the test ends.
    engine::platform::KeyValueStore::SetDevice(&failing); // the analytics queue writes there too
    engine::core::LogCapture log;
    GlobalManager& manager = Build(&failing);
    std::vector<Toast> shown;
    // Subscribes at the moment the toast service starts, early enough to catch a toast raised
    // during the rest of start-up.
    manager.StartingService.Subscribe([&](const std::string& name) {
        if (name == "ToastManager") {
            manager.ToastManager()->NotificationShown.Subscribe(
                [&shown](const Toast& toast) { shown.push_back(toast); });
        }
    });
    RunUntilStarted();
    EXPECT_EQ(built, std::vector<std::string>{"WorldTutorial"});
    EXPECT_TRUE(shown.empty());           // not under the loading screen, where nobody could read it
    // The toast has been held back so far and may appear once the loader is turned off.
    manager.Loader()->TurnOff().Forget(); // as the first scene does when it is ready

    // A setting changed, the background and the quit all fail to write again: still one toast.
    SaveManager::Preferences().SetMusicVolume(0.3f);
    // The new volume holds in memory even though writing it failed.
    EXPECT_FLOAT_EQ(SaveManager::Preferences().musicVolume, 0.3f);
    engine::platform::ApplicationLifecycle::Current().NotifyBackground();
    engine::platform::ApplicationLifecycle::Current().NotifyForeground();
    manager.SaveManager()->SaveGame();
    // Plenty of time for a second toast to show up if one had been queued.
    harness.RunFor(10.0);
    engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    engine::platform::KeyValueStore::SetDevice(&harness.Store());

    EXPECT_EQ(shown, (std::vector<Toast>{{"str_toast_cannot_save", true, Toast::Type::Error}}));
    // Counts the log lines by their beginning only, as the rest carries the reason. Like the
    // toast, the line may come just once.
    size_t told = 0;
    for (const auto& [level, text] : log.Lines()) {
        told += text.starts_with("Progress cannot be saved on this device: ") ? 1 : 0;
    }
    EXPECT_EQ(told, 1u);
    EXPECT_EQ(failing.Size(), 0u);
}

// A store whose save cannot be read stops start-up, as any failure does, but the player reads why.
TEST_F(StartUpTest, AStoreThatCannotBeReadPutsTheLocalisedLineAboveTheMessage) {
    engine::platform::MemoryKeyValueStore locked;
    // Only reads of this one key fail; the error text expected below names it.
    locked.FailReadsOf("save");
    GlobalManager& manager = Build(&locked);
    harness.RunFor(2.0);
    EXPECT_FALSE(GlobalManager::Initialized());
    EXPECT_TRUE(built.empty());
    ASSERT_TRUE(manager.Loader()->errorMessageText);
    // The line for the player comes first and the technical reason follows on the next.
    EXPECT_EQ(manager.Loader()->errorMessageText->text,
              "Progress cannot be saved on this device\nmemory store: read of 'save' failed (simulated)");
    EXPECT_TRUE(engine::platform::StorageHealth::Failed());
}

TEST_F(StartUpTest, DebugCanvasOnlyWhenEnabled) {
    configs.enableDebug = true;
    GlobalManager& manager = Build();
    // Set after building but before any frame, in time for start-up to create the canvas from it.
    manager.debugPrefab = [](GameObject& parent) -> GameObject& {
        return GameObject::Create("Debug", &parent);
    };
    RunUntilStarted();
    ASSERT_NE(manager.DebugCanvas(), nullptr);
    EXPECT_EQ(manager.DebugCanvas()->Name(), "Debug");
}

TEST_F(StartUpTest, SignInWithoutACloudSaveKeepsTheSceneAndMovesTheLocalSaveUp) {
    GlobalManager& manager = Build();
    RunUntilStarted();
    built.clear();
    // The user must be in place before the event is raised, since the cloud provider is made from
    // its id.
    auth->user = AuthUser{"player-1", "Pig", {"google.com"}};
    manager.CloudServicesManager()->Auth()->OnSignIn.Raise();
    harness.RunFor(3.0);
    // The cloud held nothing for this player, so there is nothing to switch to: no scene is built
    // again, and the local save is stored under the user id.
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(cloud.saves.contains("player-1"));
    EXPECT_FLOAT_EQ(manager.Loader()->Alpha(), 0.0f);
}

TEST_F(StartUpTest, SignInWithACloudSaveReloadsIntoTheFirstScene) {
    // Differs from the local save in two ways that can be seen: the tutorial is passed, which
    // leads to the menu, and there are 4 tries.
    Save existing = Save::CreateNew(configs.worldConfigs, 3);
    existing.tutorials.tutorialLevelPassed = true;
    existing.tries.count = 4;
    existing.tries.timeUntilTryRestor = 300.0f; // nothing restores in the seconds the test runs
    cloud.saves["player-2"] = existing.ToText();
    GlobalManager& manager = Build();
    RunUntilStarted();
    built.clear();
    auth->user = AuthUser{"player-2", "Pig", {"google.com"}};
    manager.CloudServicesManager()->Auth()->OnSignIn.Raise();
    harness.RunFor(3.0);
    // Signing in replaces the save in use, so the game starts over from the scene that the cloud
    // save calls for.
    EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(manager.TriesManager()->Tries(), 4u);

    built.clear();
    // Signing out clears the user first and then raises the event. The game goes back to the
    // device's own save and opens the scene that fits it.
    auth->user.reset();
    manager.CloudServicesManager()->Auth()->OnSignOut.Raise();
    harness.RunFor(3.0);
    EXPECT_EQ(built, std::vector<std::string>{"WorldTutorial"}); // the device save has no tutorial passed
}

} // namespace
