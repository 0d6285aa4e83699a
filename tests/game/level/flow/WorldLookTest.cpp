/*
 * Checks that the worlds' scenes load with the right ground, and that a world naming a missing
 * level template still gets a background. The first test starts the game with all configured
 * worlds and enters each one twice, for its normal and its challenge scene, comparing ground
 * colours with the defaults. The second builds a world directly, without start-up or scene
 * loading. ShippedRun resets the global manager on both ends, so its tests do not share that
 * state.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/contents/Level.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/flow/WorldScene.h"
#include "game/level/grid/GroundTiles.h"
#include "game/progress/SaveManager.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The shipped game as it starts, with every configured world.
struct ShippedRun {
    ShippedRun() {
        GlobalManager::ResetForTests();
        configs = CommonConfigs::Load();
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        EXPECT_TRUE(harness.RunUntil([] { return GlobalManager::Initialized(); }, 10.0));
        // Marks the tutorials as passed so that entering a world leads straight to its levels.
        SaveManager::I()->SetTutorialPassed(true);
        SaveManager::I()->SetFirstLevelTutorialPassed(true);
    }
    ~ShippedRun() { GlobalManager::ResetForTests(); }

    // Loads the first level of a world and returns its flow manager, or null if it has not started
    // within 10 s, so the caller can name the world that failed.
    InGameManager* Enter(int world, bool challenge) {
        auto& scenes = *GlobalManager::Instance()->SceneManager();
        scenes.loadedLevel = 1;
        challenge ? scenes.ToWorldChallange(world) : scenes.ToWorld(world);
        const std::string name = challenge ? CommonManagers::SceneManager::WorldChallangeSceneName(world)
                                           : CommonManagers::SceneManager::WorldSceneName(world);
        const bool started = harness.RunUntil(
            [&] {
                // The wait looks at the scene name and a started manager, so successive calls
                // should ask for different scenes, as the loop below does.
                return harness.Scenes().ActiveSceneName() == name && InGameManager::Instance() != nullptr &&
                       InGameManager::Instance()->Started();
            },
            10.0);
        return started ? InGameManager::Instance() : nullptr;
    }

    // Must outlive the harness, whose scenes are registered with its address, and so comes before
    // it.
    engine::platform::MemoryKeyValueStore device;
    engine::testing::Harness harness;
    CommonConfigs configs;
};

// Null if the level's object has no ground component. The pointer belongs to the current scene and
// should not be kept past the next Enter.
const GroundTiles* GroundOf(const InGameManager& flow) {
    return flow.CurrentLevel()->GetGameObject().GetComponent<GroundTiles>();
}

TEST(WorldLookTest, EveryShippedWorldsScenesLoadAndTheSecondWorldHasItsOwnGround) {
    ShippedRun run;
    ASSERT_GE(run.configs.worldConfigs.size(), 2u);
    // A default-constructed component supplies the colours expected of a world without its own
    // ground.
    const GroundTiles defaults;
    for (int world = 1; world <= static_cast<int>(run.configs.worldConfigs.size()); ++world) {
        for (bool challenge : {false, true}) {
            InGameManager* flow = run.Enter(world, challenge);
            ASSERT_NE(flow, nullptr) << "world " << world << (challenge ? " challenges" : "");
            EXPECT_EQ(flow->worldConfig.number, world);
            const GroundTiles* ground = GroundOf(*flow);
            ASSERT_NE(ground, nullptr);
            // A difference in red or in green is enough to count as an own look; blue is not
            // compared.
            const bool ownLook =
                ground->darkColor.r != defaults.darkColor.r || ground->darkColor.g != defaults.darkColor.g;
            // Works both ways: world 2 must differ and each other world must match the defaults.
            // Giving another world its own ground colours means changing this condition.
            EXPECT_EQ(ownLook, world == 2) << "world " << world;
        }
    }
}

TEST(WorldLookTest, AWorldWhoseLevelTemplateIsMissingIsBuiltFromTheFirstWorldsLook) {
    engine::testing::Harness harness;
    WorldConfig world = CommonConfigs::Load().worldConfigs.at(0);
    // One level is enough to see the fallback and keeps the build small.
    world.levelConfigs.resize(1);
    world.levelTemplate = "NoSuchLevelLook";
    InGameManager& flow = WorldScene::Build(world, false);
    ASSERT_EQ(flow.levelConfigs.size(), 1u);
    engine::core::GameObject& level = flow.levelConfigs[0].level->GetGameObject();
    // The named template does not exist, so a background with a renderer shows that the level was
    // given a look all the same.
    engine::core::GameObject* background = level.FindChild("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->GetComponent<engine::render::SpriteRenderer>(), nullptr);
}

} // namespace
