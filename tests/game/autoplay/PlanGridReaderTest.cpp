#include "game/autoplay/PlanGridReader.h"

#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/autoplay/LevelChecker.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <string>

using engine::math::Vector2Int;

// The fixture's farmer first looks up, then walks to (5, 0) and stands there looking left for 30 s:
// a plan drawn on its first facing would walk along the row it watches.
TEST(PlanGridReader, ReadsTheFarmersFacingWhileItStandsNotTheWayItFirstLooked) {
    CommonConfigs configs = CommonConfigs::Load();
    configs.worldConfigs = {LevelChecker::LoadWorld(std::string(BRISTLE_TEST_DATA_DIR) + "/FarmerLook.json")};
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, 1, false, "", {}, nullptr);
        const FarmerController* farmer = nullptr;
        harness.RunUntil(
            [&] {
                const InGameManager* flow = InGameManager::Instance();
                const Level* level = flow != nullptr ? flow->CurrentLevel() : nullptr;
                if (level == nullptr || level->GetSpawnManager()->Farmers().empty()) {
                    return false;
                }
                farmer = level->GetSpawnManager()->Farmers().front();
                return farmer->GetPositionInGridController()->PositionInGrid() == Vector2Int{5, 0} &&
                       !farmer->GetMovement()->Moving();
            },
            20.0);
        ASSERT_NE(farmer, nullptr);
        ASSERT_FALSE(farmer->GetMovement()->Moving()) << "the farmer never reached its patrol stop";
        ASSERT_EQ(farmer->GetLookDirection(), (Vector2Int{-1, 0}));

        InGameManager* flow = InGameManager::Instance();
        const PlanGrid grid = PlanGridReader::Read(*flow->CurrentLevel(), *flow->Pig(),
                                                   [](const engine::core::GameObject&) { return 0.0; });
        ASSERT_EQ(grid.enemies.size(), 1u);
        EXPECT_TRUE(grid.enemies[0].farmer);
        EXPECT_EQ(grid.enemies[0].look, (Vector2Int{-1, 0}));
    }
    GlobalManager::ResetForTests();
}
