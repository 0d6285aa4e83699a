/*
 * Gives the flow tests one object that starts the game, enters a level, ends it and reads the save
 * back. The constructor swaps in its own list of worlds and waits for the global manager; after
 * that a test calls Enter, then Pass, then Record. Enter subscribes to the new scene's flow
 * manager, and those handlers append to the shared string heard, which Pass empties before it ends
 * the level. World and level numbers given to these methods count from 1.
 */
#pragma once
// A whole application run in the harness, taken past start-up straight into a world scene at a chosen
// level, with the flow manager's events written down.

#include "engine/core/Time.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "game/characters/pig/PigController.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/timer/LevelTimer.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct FlowRun {
    // `worlds` copies of the shipped first world, numbered 1.. (the save then has as many records).
    explicit FlowRun(int worlds = 1) {
        // The manager is global and may be left over from an earlier test, so it is reset before
        // anything registers or loads.
        GlobalManager::ResetForTests();
        CommonConfigs loaded = CommonConfigs::Load();
        configs = loaded;
        configs.worldConfigs.clear();
        for (int w = 1; w <= worlds; ++w) {
            // Each copy has the same levels and differs in its number alone; at() throws if no
            // world was loaded.
            WorldConfig world = loaded.worldConfigs.at(0);
            world.number = w;
            configs.worldConfigs.push_back(world);
        }
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 10.0));
        // With both tutorials marked as passed, levels start in ordinary play. A test that wants
        // the first-level card sets its flag back before Enter.
        Saves().SetTutorialPassed(true);
        Saves().SetFirstLevelTutorialPassed(true);
    }
    // Runs before the members are destroyed, so the harness and the device still exist during the
    // reset.
    ~FlowRun() { GlobalManager::ResetForTests(); }

    static SaveManager& Saves() { return *SaveManager::I(); }
    static CommonManagers::SceneManager& Scenes() { return *GlobalManager::Instance()->SceneManager(); }

    InGameManager& Enter(int world, int level, bool challenge = false) {
        // When the same world is entered again, the scene name already matches and the old manager
        // has started. Comparing with the old pointer makes the wait last until the new scene's
        // manager is there.
        InGameManager* before = InGameManager::Instance();
        Scenes().loadedLevel = level;
        if (challenge) {
            Scenes().ToWorldChallange(world);
        } else {
            Scenes().ToWorld(world);
        }
        const std::string scene = challenge ? CommonManagers::SceneManager::WorldChallangeSceneName(world)
                                            : CommonManagers::SceneManager::WorldSceneName(world);
        EXPECT_TRUE(harness.RunUntil(
            [&] {
                return harness.Scenes().ActiveSceneName() == scene && InGameManager::Instance() != nullptr &&
                       InGameManager::Instance() != before && InGameManager::Instance()->Started();
            },
            10.0));
        // Past the loading screen's fade.
        harness.RunFor(0.5);
        InGameManager& flow = *InGameManager::Instance();
        // Subscribed after the level has started, so whatever was raised during loading is not in
        // heard. The handlers capture this run, which must therefore stay where it is.
        flow.PassedLevel.Subscribe([this](int s) { heard += "passed " + std::to_string(s) + ";"; });
        flow.ImprovedStars.Subscribe([this](int s) { heard += "improved " + std::to_string(s) + ";"; });
        flow.PassedStarsFirstTime.Subscribe([this](int s) { heard += "first " + std::to_string(s) + ";"; });
        flow.StartedNewLevel.Subscribe([this] { heard += "started;"; });
        return flow;
    }

    // The pig reaching the exit, with this much time left.
    void Pass(float timeLeft) {
        heard.clear();
        InGameManager& flow = *InGameManager::Instance();
        flow.LevelTimer()->SetTimeLeft(timeLeft);
        // Raises the exit event directly, so neither a key nor a walk to the passage is needed.
        flow.CurrentLevel()->NextLevel.Raise();
        harness.RunFrames(2);
    }

    LevelSave Record(int world, int level) {
        auto worlds = Saves().GetWorldSaves();
        // The saves arrive through an asynchronous result, which gets one frame to complete before
        // it is read. The record is returned as a copy, so later passes do not change it.
        harness.RunFrames(1);
        return worlds.Result()
            ->at(static_cast<size_t>(world - 1))
            .levelSaves.at(static_cast<size_t>(level - 1));
    }

    // Declared before the harness and so destroyed after it, because the scenes are registered
    // with its address.
    engine::platform::MemoryKeyValueStore device;
    engine::testing::Harness harness;
    CommonConfigs configs;
    std::string heard;
};
