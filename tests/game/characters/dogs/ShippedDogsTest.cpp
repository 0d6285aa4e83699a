#include "engine/assets/Record.h"
#include "game/characters/movement/Pathfinder.h"
#include "game/level/contents/WorldConfig.h"
#include "tests/game/characters/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

namespace {

class ShippedDogsTest : public EnemiesTest {};

// Every dog of the shipped worlds appears where it is configured, and every goal of its patrols can be
// walked to from there on the spawned level, so no dog stands stuck asking for a tile behind bushes.
// The level checker says the same from the files; this holds it to the game's own grid and path finder.
TEST_F(ShippedDogsTest, DogsStandOnFreeTilesWithReachablePatrols) {
    std::vector<LevelConfig> levels;
    for (const char* file : {"worlds/World1", "worlds/World2"}) {
        const auto world = engine::assets::LoadRecord<WorldConfig>(file);
        levels.insert(levels.end(), world.levelConfigs.begin(), world.levelConfigs.end());
        levels.insert(levels.end(), world.challangeLevelConfigs.begin(), world.challangeLevelConfigs.end());
    }
    size_t withDogs = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1) + " of world 1 then 2, normal then challenge");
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
