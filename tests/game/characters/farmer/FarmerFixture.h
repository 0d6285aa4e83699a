/*
 * Spawns the shipped farmer and restroom for farmer tests and records what the farmer announces. A
 * test builds its settings, spawns the farmer, attaches a Recorder and then moves the pig with
 * Teleport while frames run.
 */
#pragma once
// The shipped farmer and restroom on hand-built levels, with the pig and dogs of the enemy tests.

#include "game/characters/farmer/FarmerController.h"
#include "game/characters/farmer/FarmerExplodedState.h"
#include "game/characters/farmer/RestroomAnimator.h"
#include "tests/game/characters/enemies/EnemiesFixture.h"

#include <vector>

class FarmerTest : public EnemiesTest {
public:
    // Puts the pig on a tile at once, as its next physics step would.
    static void Teleport(PigController& pig, engine::math::Vector2Int tile) {
        // Both steps are needed: the transform so that the next physics step finds the pig on the
        // same tile, and the grid position so that listeners learn of it without waiting for that
        // step.
        MoveTo(pig, tile);
        pig.GetPositionController()->ChangeCurrentPositionInGrid(tile);
    }

protected:
    // A farmer that stands still unless it hunts or runs, walking 4 tiles a second and running at 1.5.
    static EnemyConfig FarmerSettings(engine::math::Vector2Int tile,
                                      MoveDirection look = MoveDirection::Right) {
        EnemyConfig config;
        config.enemyType = EnemyType::Farmer;
        config.spawnConfig.position = tile;
        config.spawnConfig.prefab = "Farmer";
        config.movementConfig.baseSpeed = 4.0f;
        config.movementConfig.spawnLookDirection = look;
        config.runningConfig.runSpeedMultiplier = 1.5f;
        // No acceleration means no ramp: the farmer goes from 4 to 4 x 1.5 = 6 tiles a second at
        // once.
        config.runningConfig.acceleration = 0.0f;
        config.pigKillerConfig.colliderRadius = 0.3f;
        config.pigKillerConfig.damage = 1;
        config.pigKillerConfig.hitCooldown = 1.0f;
        return config;
    }

    static FarmerController& SpawnFarmer(Level& level, const EnemyConfig& config,
                                         engine::math::Vector2Int facing = {1, 0}) {
        engine::core::GameObject* object = level.GetSpawnManager()->InstantiateEnemy(config);
        EXPECT_NE(object, nullptr);
        auto& farmer = *object->GetComponent<FarmerController>();
        // Turns the farmer by hand after the spawn. The default {1, 0} matches the default look to
        // the right, so a test that passes another look should pass the facing that goes with it.
        farmer.SetIdleLookDirection(
            engine::math::Vector2{static_cast<float>(facing.x), static_cast<float>(facing.y)});
        return farmer;
    }

    static engine::core::GameObject& AddRestroom(Level& level, engine::math::Vector2Int tile) {
        SpawnConfig config;
        config.position = tile;
        config.prefab = "Restroom";
        // The restroom is no enemy, so it goes straight onto the grid and needs only a tile and a
        // prefab.
        engine::core::GameObject* object = level.GetSpawnManager()->InstantiateOnGrid(config);
        EXPECT_NE(object, nullptr);
        return *object;
    }

    // Counts of the farmer's events, and the facings it was given.
    struct Recorder {
        int wentIdle = 0, wentAngry = 0, stunned = 0, startedRunning = 0, wentIn = 0, wentOut = 0,
            released = 0;
        std::vector<bool> angry, dirty;
        std::vector<engine::math::Vector2Int> looks;
        // Declared last and so destroyed first, before the counters and lists that the handlers
        // write to.
        engine::core::ConnectionList links;

        // Counts only what happens after it is built, so it has to exist before the step under
        // test; the facing set in SpawnFarmer is not in `looks`. The handlers hold `this`, so a
        // Recorder must stay where it was made: a copy would not be the one they write to.
        explicit Recorder(FarmerController& farmer) {
            links += farmer.WentIdle.Subscribe([this] { ++wentIdle; });
            links += farmer.WentAngry.Subscribe([this] { ++wentAngry; });
            links += farmer.Stunned.Subscribe([this] { ++stunned; });
            links += farmer.StartedRunningToRestroom.Subscribe([this] { ++startedRunning; });
            links += farmer.WentToRestroom.Subscribe([this] { ++wentIn; });
            links += farmer.WentOutRestroom.Subscribe([this] { ++wentOut; });
            links += farmer.ReleasedDog().Subscribe([this] { ++released; });
            // Keeps each value in order rather than a count, so a test can compare the whole
            // sequence, such as true then false for one fit of anger.
            links += farmer.AngryChanged.Subscribe([this](bool b) { angry.push_back(b); });
            links += farmer.DirtyChanged.Subscribe([this](bool b) { dirty.push_back(b); });
            links += farmer.IdleLookDirectionChanged.Subscribe(
                [this](engine::math::Vector2Int v) { looks.push_back(v); });
        }
    };
};
