#include "engine/assets/Record.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/contents/WorldConfig.h"
#include "tests/game/characters/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

namespace {

class ShippedDogsTest : public EnemiesTest {};

// Every dog of world 1 appears where it is configured, and every goal of its patrols can be walked to
// from there, so no dog stands stuck asking for an unreachable tile.
TEST_F(ShippedDogsTest, WorldOneDogsStandOnFreeTilesWithReachablePatrols) {
    const auto world = engine::assets::LoadRecord<WorldConfig>("worlds/World1");
    std::vector<LevelConfig> levels = world.levelConfigs;
    levels.insert(levels.end(), world.challangeLevelConfigs.begin(), world.challangeLevelConfigs.end());
    size_t withDogs = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        Level& level = MakeLevel(levels[i]);
        level.PreloadLevel();
        // A level's enemies may include farmers; the dogs come out in the order of the dog configs.
        std::vector<EnemyConfig> configs;
        for (const EnemyConfig& enemy : levels[i].spawnConfig.enemies) {
            if (enemy.enemyType == EnemyType::Dog) {
                configs.push_back(enemy);
            }
        }
        const auto dogs = level.GetSpawnManager()->Dogs();
        ASSERT_EQ(dogs.size(), configs.size());
        withDogs += dogs.empty() ? 0 : 1;
        for (size_t k = 0; k < configs.size(); ++k) {
            const auto spawn = configs[k].spawnConfig.position;
            EXPECT_EQ(TileOf(*dogs[k]), spawn);
            const auto& patrol = configs[k].movementBehaviourConfig.pathPatrolConfig;
            auto goals = patrol.points;
            goals.insert(goals.end(), patrol.keyPickedPoints.begin(), patrol.keyPickedPoints.end());
            for (const PatrolPoint& goal : goals) {
                EXPECT_TRUE(Pathfinder::FindPath(spawn, goal.point, level))
                    << goal.point.x << "," << goal.point.y;
            }
        }
        level.UnloadLevel();
        harness.RunFrames(1);
    }
    EXPECT_GE(withDogs, levels.size() - 1);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}

} // namespace
