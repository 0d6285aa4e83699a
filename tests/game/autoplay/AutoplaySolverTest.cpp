#include "engine/assets/ContentPaths.h"
#include "game/autoplay/LevelChecker.h"
#include "game/core/CommonConfigs.h"
#include "game/harness/AutoplaySession.h"

#include <gtest/gtest.h>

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
