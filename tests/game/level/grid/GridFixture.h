#pragma once
// A level object as the level's template builds it: a grid with its wall and exit shapes, a level and a
// spawn manager, run by the headless harness in frames of exactly one physics step.

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/testing/Harness.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"

#include <gtest/gtest.h>
#include <string>

namespace grid_test {

// LB (0, 0), LU (2, 10), RU (12, 10), 5 x 10: tiles 2 x 1, each row 0.2 further right.
inline GridConfig ExampleConfig() {
    GridConfig config;
    config.gridLeftBottomCorner = {0.0f, 0.0f, 0.0f};
    config.gridLeftUpperCorner = {2.0f, 10.0f, 0.0f};
    config.gridRightUpperCorner = {12.0f, 10.0f, 0.0f};
    config.gridSize = {5, 10};
    return config;
}

// An open, unskewed grid of 1 x 1 tiles with tile (0, 0) at the origin.
inline GridConfig SquareConfig(int width, int height) {
    GridConfig config;
    config.gridLeftUpperCorner = {0.0f, static_cast<float>(height), 0.0f};
    config.gridRightUpperCorner = {static_cast<float>(width), static_cast<float>(height), 0.0f};
    config.gridSize = {width, height};
    return config;
}

class GridTest : public ::testing::Test {
protected:
    GridTest() : harness(Options()) {}
    explicit GridTest(const engine::testing::Harness::Options& options) : harness(options) {}

    static engine::testing::Harness::Options Options() {
        engine::testing::Harness::Options options;
        options.frameSeconds = 0.02;
        return options;
    }

    GridManager& MakeLevel(const GridConfig& config, engine::math::Vector3 position = {}) {
        levelObject = &engine::core::GameObject::Create("Level");
        levelObject->GetTransform().SetPosition(position);
        wall = &levelObject->AddComponent<engine::physics::EdgeCollider2D>();
        exit = &levelObject->AddComponent<engine::physics::CircleCollider2D>();
        exit->SetRadius(0.3f);
        grid = &levelObject->AddComponent<GridManager>();
        spawnManager = &levelObject->AddComponent<SpawnManager>();
        level = &levelObject->AddComponent<Level>();
        level->SetGridManager(grid);
        level->SetSpawnManager(spawnManager);
        grid->Init(config);
        return *grid;
    }

    // An obstacle object put straight on the table, as the spawn manager's objects end up.
    engine::core::GameObject& PlaceObstacle(engine::math::Vector2Int tile, bool destroyable = false,
                                            const std::string& name = "stone") {
        auto& object = engine::core::GameObject::Create(name, levelObject);
        object.AddComponent<Obstacle>().isDestroyable = destroyable;
        grid->AddObjectToGrid(tile, &object);
        return object;
    }

    engine::testing::Harness harness;
    engine::core::GameObject* levelObject = nullptr;
    engine::physics::EdgeCollider2D* wall = nullptr;
    engine::physics::CircleCollider2D* exit = nullptr;
    GridManager* grid = nullptr;
    SpawnManager* spawnManager = nullptr;
    Level* level = nullptr;
};

} // namespace grid_test
