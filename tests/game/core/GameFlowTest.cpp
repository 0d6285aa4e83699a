/*
 * Plays the game from start to quit and then starts it again, with both runs sharing one in-memory
 * store. Each run has its own engine and global manager, so whatever the second knows must have
 * come through the store.
 */
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/tutorial/TutorialInGameManager.h"
#include "game/presentation/menu/MainMenuUIManager.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>

namespace {

// One application run on a device whose store outlives it.
struct AppRun {
    // Clears the global manager left by an earlier run before any scene is registered. The store
    // is only borrowed and must outlive this object.
    explicit AppRun(engine::platform::IKeyValueStore& store) {
        GlobalManager::ResetForTests();
        GameScenes::Register(harness.Scenes().Registry(), configs, &store);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
    }
    ~AppRun() { GlobalManager::ResetForTests(); }

    // Waits up to 5 seconds for start-up, then one more for the first scene to come up, and
    // returns that scene's name.
    std::string SettleIn() {
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
        harness.RunFor(1.0);
        return harness.Scenes().ActiveSceneName();
    }
    template <class T> T* Find() {
        auto found = harness.GetEngine().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    engine::testing::Harness harness;
    CommonConfigs configs = CommonConfigs::Load();
};

TEST(GameFlowTest, FirstRunGoesThroughTheTutorialAndTheNextRunStartsInTheMenuWithItsTries) {
    engine::platform::MemoryKeyValueStore device;
    {
        AppRun first(device);
        ASSERT_EQ(first.SettleIn(), "WorldTutorial");
        ASSERT_NE(TutorialInGameManager::Instance(), nullptr);
        TutorialInGameManager::Instance()->SkipTutorial();
        first.harness.RunFor(2.0);
        EXPECT_EQ(first.harness.Scenes().ActiveSceneName(), "MainMenu");

        // The active scene's name can be right before its menu has started, so wait for the menu
        // itself before clicking.
        ASSERT_TRUE(first.harness.RunUntil(
            [] { return MainMenuUIManager::I() != nullptr && MainMenuUIManager::I()->Started(); }, 5.0));
        MainMenuUIManager& menu = *MainMenuUIManager::I();
        // The indexes start at 0, while the scene and level they lead to count from 1.
        menu.worldMenus[0]->ClickLevel(0);
        menu.playLevelUI->PlayNormal();
        first.harness.RunFor(2.0);
        EXPECT_EQ(first.harness.Scenes().ActiveSceneName(), "World1");
        EXPECT_EQ(GlobalManager::Instance()->SceneManager()->loadedLevel, 1);
        GlobalManager::Instance()->TriesManager()->SetTriesCount(7);
        // Announces the quit while the run is still alive; the block then ends it.
        engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    }
    AppRun second(device);
    EXPECT_EQ(second.SettleIn(), "MainMenu");
    // The upper bound leaves room for one try restored in the meantime.
    EXPECT_GE(GlobalManager::Instance()->TriesManager()->Tries(), 7u);
    EXPECT_LE(GlobalManager::Instance()->TriesManager()->Tries(), 8u);
}

} // namespace
