/*
 * Gives the level contents tests a small config, a way to turn it into a live level, and helpers
 * that look up what stands on a tile or was spawned. A test takes the config, adds the objects it
 * needs, makes the level and then drives it through its own calls. The harness and the log capture
 * last for one test.
 */
#pragma once
// A level built from the shipped level template on a 7 x 5 grid of unit tiles, in the headless harness.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/testing/Harness.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/templates/Templates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ContentsTest : public ::testing::Test {
public:
    static LevelConfig SmallLevel() {
        LevelConfig config;
        config.gridConfig.gridLeftBottomCorner = {0, 0, 0};
        config.gridConfig.gridLeftUpperCorner = {0, 5, 0};
        config.gridConfig.gridRightUpperCorner = {7, 5, 0};
        config.gridConfig.gridSize = {7, 5};
        // The middle of the five rows, which are numbered 0 to 4.
        config.gridConfig.passagePositionY = 2;
        config.spawnConfig.keyConfig.keyPrefab = "Key";
        return config;
    }

protected:
    // Goes no further than Init; a test calls PreloadLevel or StartLevel itself.
    Level& MakeLevel(const LevelConfig& config, int number = 1) {
        engine::core::GameObject& object = Templates::Load("Level")->Instantiate(nullptr, {0, 0, 0});
        Level* level = object.GetComponent<Level>();
        EXPECT_NE(level, nullptr);
        level->Init(config, number);
        return *level;
    }

    // A tile without a list counts as empty. Destroyed objects can still be listed on their tile,
    // so they are left out.
    static std::vector<engine::core::GameObject*> ObjectsOn(Level& level, engine::math::Vector2Int tile) {
        const auto* list = level.GetGridManager()->GetObjectsFromTile(tile);
        std::vector<engine::core::GameObject*> live;
        if (list != nullptr) {
            for (auto* object : *list) {
                if (!object->IsDestroyed()) {
                    live.push_back(object);
                }
            }
        }
        return live;
    }

    // Counts what the spawn manager lists, without leaving out destroyed objects as ObjectsOn
    // does.
    template <class T> static int CountOf(Level& level) {
        int count = 0;
        for (auto* object : level.GetSpawnManager()->Objects()) {
            count += object->GetComponent<T>() != nullptr ? 1 : 0;
        }
        return count;
    }

    engine::testing::Harness harness;
    engine::core::LogCapture log;
};
