/*
 * Runs real levels in a headless harness and checks the PlanGrid that PlanGridReader draws from
 * them. The first test waits for a farmer to stop at a patrol point and compares the facing that
 * was read with the one it has then. The second keeps one reader through a whole run, disturbs the
 * level's objects at random, and after every disturbance and every frame compares Refresh with a
 * fresh Read. Both reset GlobalManager before and after the harness lives and set the shared
 * random seed, so that neither depends on what ran earlier.
 */
#include "game/autoplay/PlanGridReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/autoplay/LevelChecker.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/startup/GameScenes.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using engine::math::Vector2Int;

// The fixture's farmer first looks up, then walks to (5, 0) and stands there looking left for 30 s:
// a plan drawn on its first facing would walk along the row it watches.
TEST(PlanGridReader, ReadsTheFarmersFacingWhileItStandsNotTheWayItFirstLooked) {
    CommonConfigs configs = CommonConfigs::Load();
    // Replaces all worlds, so world 1, level 1 in Init below is the fixture's level.
    configs.worldConfigs = {LevelChecker::LoadWorld(std::string(BRISTLE_TEST_DATA_DIR) + "/FarmerLook.json")};
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    {
        // Declared before the harness, which makes it outlive the harness: the scenes are
        // registered with a pointer to it.
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, 1, false, "", {}, nullptr);
        // Set inside the wait below, and stays null if no farmer is ever listed.
        const FarmerController* farmer = nullptr;
        harness.RunUntil(
            [&] {
                // The manager, the level and its farmers may not exist in the first frames, so
                // each is tested before use.
                const InGameManager* flow = InGameManager::Instance();
                const Level* level = flow != nullptr ? flow->CurrentLevel() : nullptr;
                if (level == nullptr || level->GetSpawnManager()->Farmers().empty()) {
                    return false;
                }
                farmer = level->GetSpawnManager()->Farmers().front();
                // Both halves are needed: the grid position alone could already match while the
                // farmer is still walking.
                return farmer->GetPositionInGridController()->PositionInGrid() == Vector2Int{5, 0} &&
                       !farmer->GetMovement()->Moving();
            },
            20.0);
        // The wait may also end by running out of its 20 seconds. These checks tell a farmer that
        // never appeared from one that never stopped, and from one that looks the wrong way.
        ASSERT_NE(farmer, nullptr);
        ASSERT_FALSE(farmer->GetMovement()->Moving()) << "the farmer never reached its patrol stop";
        ASSERT_EQ(farmer->GetLookDirection(), (Vector2Int{-1, 0}));

        InGameManager* flow = InGameManager::Instance();
        // The callback gives a bomb's age; 0 will do here, as only the enemies are looked at.
        const PlanGrid grid = PlanGridReader::Read(*flow->CurrentLevel(), *flow->Pig(),
                                                   [](const engine::core::GameObject&) { return 0.0; });
        ASSERT_EQ(grid.enemies.size(), 1u);
        EXPECT_TRUE(grid.enemies[0].farmer);
        EXPECT_EQ(grid.enemies[0].look, (Vector2Int{-1, 0}));
    }
    GlobalManager::ResetForTests();
}

// The busiest level played by the planner, with the grid shaken between frames the way no level does
// on its own: obstacles blown up or destroyed (all of it or only their obstacle) while still listed,
// removed by the grid, objects switched off and on. A reader that only reads what the grid noted must
// give what a fresh read gives at every step.
TEST(PlanGridReader, ReadingOnlyNotedTilesGivesTheFreshReadWhileTheGridIsShaken) {
    const CommonConfigs configs = CommonConfigs::Load();
    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        // Waits until the globals are set up before the run and its driver are created.
        harness.RunUntil([] { return GlobalManager::Initialized(); }, 30.0);
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, 10, true, "", {}, nullptr);
        engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(&harness.Script());
        // The loop below uses the manager and its level without a null check at first, so the
        // level must have started.
        harness.RunUntil(
            [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); },
            30.0);

        // A generator of its own with a fixed seed, so choosing what to shake takes no draws from
        // the game's shared one.
        std::mt19937 random(7);
        // Kept across all frames on purpose: what it remembers from earlier reads is what is being
        // tested. A new reader at each step would have nothing stale to get wrong.
        PlanGridReader reader;
        // A constant, so both reads get the same bomb ages and differ only if the reader missed a
        // change.
        const auto age = [](const engine::core::GameObject& /*bomb*/) { return 0.25; };
        // Weak references, because an object switched off here may be destroyed before its turn to
        // be switched on again.
        std::vector<engine::core::WeakRef<engine::core::GameObject>> switchedOff;
        int shaken = 0;
        int frame = 0;
        for (; frame < 1500 && run.Result() == "running"; ++frame) {
            InGameManager* flow = InGameManager::Instance();
            Level* level = flow->CurrentLevel();
            ASSERT_NE(level, nullptr);
            GridManager& grid = *level->GetGridManager();
            const std::vector<engine::core::GameObject*>& objects = level->GetSpawnManager()->Objects();
            // Makes 0 to 2 changes a frame. The test for an empty list must come before the pick,
            // since size() - 1 would wrap round to a huge index.
            for (int change = std::uniform_int_distribution<int>(0, 2)(random);
                 change > 0 && !objects.empty(); --change) {
                engine::core::GameObject* object =
                    objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
                // A destroyed object can still be picked while it is listed; the turn is then used
                // up without a change or a comparison.
                if (object->IsDestroyed()) {
                    continue;
                }
                auto* obstacle = object->GetComponent<Obstacle>();
                // Half of the draws, 5 to 9, blow an obstacle up; the other five changes get one
                // in ten each.
                switch (std::uniform_int_distribution<int>(0, 9)(random)) {
                case 0:
                    engine::core::GameObject::Destroy(object);
                    break;
                case 1:
                    if (obstacle != nullptr) {
                        // Destroys just the component: the object stays in the list, but no longer
                        // has an obstacle.
                        engine::core::GameObject::Destroy(obstacle);
                    }
                    break;
                case 2:
                    if (obstacle != nullptr) {
                        grid.RemoveObstacles(obstacle->Position());
                    }
                    break;
                case 3:
                    object->SetActive(false);
                    switchedOff.push_back(object);
                    break;
                case 4:
                    // Drops dead references first, so front().Get() below cannot be null.
                    std::erase_if(switchedOff, [](const auto& off) { return off.Get() == nullptr; });
                    if (!switchedOff.empty()) {
                        switchedOff.front().Get()->SetActive(true);
                        switchedOff.erase(switchedOff.begin());
                    }
                    break;
                default:
                    if (obstacle != nullptr) {
                        obstacle->Explode();
                    }
                    break;
                }
                ++shaken;
                // Destroyed objects are still listed until the frame ends.
                ASSERT_TRUE(reader.Refresh(*level, *flow->Pig(), age) ==
                            PlanGridReader::Read(*level, *flow->Pig(), age))
                    << "frame " << frame << ", change " << shaken;
            }
            // Lets the game play on by a frame, which also clears away the objects destroyed
            // above.
            harness.RunFrames(1);
            // The frame may have ended the level or moved on to another, so the pointer is
            // compared before it is used again.
            if (InGameManager::Instance() == nullptr || InGameManager::Instance()->CurrentLevel() != level) {
                break;
            }
            // Covers the changes the game made itself, and the frames in which nothing was shaken.
            ASSERT_TRUE(reader.Refresh(*level, *flow->Pig(), age) ==
                        PlanGridReader::Read(*level, *flow->Pig(), age))
                << "frame " << frame;
        }
        // Guards against a run that ends so early that hardly anything was compared; the message
        // tells how far it got.
        EXPECT_GT(shaken, 200) << frame << " frames, " << run.Result();
    }
    GlobalManager::ResetForTests();
}
