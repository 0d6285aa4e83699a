#include "engine/assets/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/autoplay/LevelChecker.h"
#include "game/characters/pig/PigController.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/AutoplaySession.h"
#include "game/harness/LevelRun.h"
#include "game/harness/RunReport.h"
#include "game/level/contents/WorldConfig.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The fixture world: 1 a key under a bush beside the spawn, 2 a dog patrolling across the way, 3 a
// farmer watching the exit row, 4 the exit walled in by stones.
CommonConfigs SolverWorld() {
    CommonConfigs configs = CommonConfigs::Load();
    configs.worldConfigs = {
        LevelChecker::LoadWorld(std::string(BRISTLE_TEST_DATA_DIR) + "/SolverLevels.json")};
    return configs;
}

AutoplayOutcome Play(int level) {
    const CommonConfigs configs = SolverWorld();
    return AutoplaySession::Play(
        configs, 1, level, false,
        configs.worldConfigs[0].levelConfigs.at(static_cast<size_t>(level - 1)).timeFor1Star + 15.0);
}

} // namespace

TEST(AutoplaySolver, PassesTheSmallLevelsBuiltForIt) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        const AutoplayOutcome outcome = Play(level);
        EXPECT_EQ(outcome.result, "passed");
        EXPECT_GE(outcome.stars, 1);
        EXPECT_GT(outcome.gameSeconds, 0.0);
        EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front();
    }
}

TEST(AutoplaySolver, ReportsAWalledInExitAsNotPassed) {
    const AutoplayOutcome outcome = Play(4);
    EXPECT_FALSE(outcome.Passed());
    EXPECT_EQ(outcome.result, "expired");
    EXPECT_EQ(outcome.stars, 0);
}

namespace {

// One autoplayed level in a harness with a frame to draw into, drawn every frame or never; gives the
// run's report and the pig's place frame by frame.
std::string PlayDrawn(const CommonConfigs& configs, int level, bool drawing) {
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    std::string trace;
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness::Options options;
        options.headlessRender = true;
        engine::testing::Harness harness(options);
        harness.Render()->SetDrawing(drawing);
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, level, false, "", {}, nullptr);
        engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(&harness.Script());
        harness.RunUntil(
            [&] {
                if (const PigController* pig = PigController::Instance()) {
                    const auto at = pig->GetTransform().Position();
                    trace += std::to_string(at.x) + "," + std::to_string(at.y) + ";";
                }
                return run.Result() != "running";
            },
            60.0);
        EXPECT_EQ(harness.Render()->FramesDrawn(), drawing ? harness.FramesRun() : 0u);
        trace += run.Report().dump() + RunReport::Build({}).dump();
    }
    GlobalManager::ResetForTests();
    return trace;
}

} // namespace

TEST(AutoplaySolver, ARunPlaysTheSameWhetherItsFramesAreDrawnOrNot) {
    const CommonConfigs configs = SolverWorld();
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        const std::string drawn = PlayDrawn(configs, level, true);
        EXPECT_NE(drawn.find("\"result\":\"passed\""), std::string::npos) << drawn.substr(drawn.rfind(';'));
        EXPECT_EQ(PlayDrawn(configs, level, false), drawn);
    }
}

// The level behind keeps walking its dogs while the pig plays on, and the level ahead is set up with
// its bushes: neither may shift the draws of the level in play.
TEST(AutoplaySolver, ALevelPlaysTheSameWhateverItsNeighboursHold) {
    CommonConfigs configs = CommonConfigs::Load();
    ASSERT_GE(configs.worldConfigs.size(), 2u);
    const double limit = configs.worldConfigs[1].levelConfigs.at(4).timeFor1Star + 15.0;
    const AutoplayOutcome before = AutoplaySession::Play(configs, 2, 5, false, limit);
    WorldConfig& world = configs.worldConfigs[1];
    world.levelConfigs[3].spawnConfig.enemies.clear();
    world.levelConfigs[5].spawnConfig.enemies.clear();
    world.levelConfigs[5].spawnConfig.objects.clear();
    const AutoplayOutcome after = AutoplaySession::Play(configs, 2, 5, false, limit);
    EXPECT_EQ(after.result, before.result);
    EXPECT_EQ(after.gameSeconds, before.gameSeconds);
    EXPECT_EQ(after.hp, before.hp);
    EXPECT_EQ(after.bombsPlanted, before.bombsPlanted);
    EXPECT_EQ(after.dodges, before.dodges);
}
