/*
 * Walks the content folders on disk and builds what it finds, so a broken template or world record
 * fails here and not in play. The first test loads and instantiates each template; the second
 * spawns each level of each world, checks its star times, key points and clear tiles, and unloads
 * it again. Both end by requiring that no error was logged, so a failure that is merely logged
 * during building still fails the test.
 */
#include "ContentsFixture.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/Record.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/WorldConfig.h"

#include <filesystem>

namespace {

std::vector<std::string> ResourcesIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::assets::ContentPaths::Root() / folder)) {
        // Gives names such as "worlds/x" for x.json, without root or extension, which is the form
        // LoadRecord is called with.
        if (entry.path().extension() == ".json") {
            paths.push_back(folder + "/" + entry.path().stem().string());
        }
    }
    // A directory iterator promises no order, so sorting keeps the runs and their messages the
    // same on each machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST_F(ContentsTest, EveryShippedTemplateLoadsAndBuilds) {
    const auto templates = ResourcesIn("templates");
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(templates.empty());
    for (const auto& path : templates) {
        const std::string name = path.substr(std::string("templates/").size());
        std::shared_ptr<const engine::scene::ObjectTemplate> loaded;
        ASSERT_NO_THROW(loaded = Templates::Load(name)) << path;
        loaded->Instantiate(nullptr, {0, 0, 0});
    }
    // Lets the new objects run for two frames, so errors logged on their first updates are counted
    // too.
    harness.RunFrames(2);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}

// Every level of every world builds: its templates exist, its keys can be found and its times make sense.
TEST_F(ContentsTest, EveryShippedLevelSpawnsWithAReachableKey) {
    for (const auto& path : ResourcesIn("worlds")) {
        const auto world = engine::assets::LoadRecord<WorldConfig>(path);
        // The tutorial world is its one lesson level; the others are rows of normal and challenge levels.
        const bool tutorial = world.number == 0;
        ASSERT_GE(world.levelConfigs.size(), tutorial ? 1u : 5u) << path;
        ASSERT_GE(world.challangeLevelConfigs.size(), tutorial ? 0u : 5u) << path;
        for (const auto* row : {&world.levelConfigs, &world.challangeLevelConfigs}) {
            for (size_t i = 0; i < row->size(); ++i) {
                const LevelConfig& config = (*row)[i];
                const std::string where = path + " level " + std::to_string(i + 1);
                // More stars demand a shorter time, so the limits must fall strictly, as in 45,
                // 40, 35.
                EXPECT_GT(config.timeFor1Star, config.timeFor2Stars) << where;
                EXPECT_GT(config.timeFor2Stars, config.timeFor3Stars) << where;
                Level& level = MakeLevel(config, static_cast<int>(i + 1));
                level.PreloadLevel();
                GridManager& grid = *level.GetGridManager();
                int hidden = 0;
                for (const auto& point : config.spawnConfig.keyConfig.points) {
                    const auto* obstacle = grid.GetComponentFromTile<Obstacle>(point);
                    EXPECT_FALSE(grid.TileOutOfGrid(point)) << where;
                    EXPECT_TRUE(obstacle == nullptr || obstacle->isDestroyable) << where;
                    // A key under an obstacle has not been created yet, so it is counted by its
                    // obstacle. With three points, one of them under a bush, two visible keys and
                    // one hidden make three.
                    hidden += obstacle != nullptr ? 1 : 0;
                }
                EXPECT_EQ(CountOf<Key>(level) + hidden,
                          static_cast<int>(config.spawnConfig.keyConfig.points.size()))
                    << where;
                EXPECT_FALSE(grid.TileHasObstacle(grid.GetPassageTile())) << where;
                EXPECT_FALSE(grid.TileHasObstacle(config.pigConfig.spawnConfig.position)) << where;
                // Unloading and one frame for end-of-frame removals come before the next level is
                // made in the same fixture.
                level.UnloadLevel();
                harness.RunFrames(1);
            }
        }
    }
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}
