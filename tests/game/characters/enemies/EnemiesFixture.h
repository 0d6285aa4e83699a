#pragma once
// Dogs from the shipped template on hand-built levels, with the pig and bombs of the bomb tests, and a
// stand-in farmer that records what dogs and the dog respawn ask of it.

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "game/characters/behaviours/MovementBehaviourExecutor.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/dogs/IDogFarmer.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "tests/game/characters/bombs/BombsFixture.h"

#include <vector>

// Takes release requests and lets the test decide when a dog comes out.
class StandInFarmer final : public Enemy, public IDogFarmer {
public:
    void OnDogSmelledPig(engine::math::Vector2Int tile) override { smelledAt.push_back(tile); }
    void ScheduleReleaseDog() override { ++releaseRequests; }
    engine::core::Event<>& ReleasedDog() override { return _released; }

    // What the farmer's release does: the queued dog out on a tile, playing, then the event.
    DogController* Release(std::optional<engine::math::Vector2Int> tile = std::nullopt) {
        DogController* dog = GetLevel()->GetSpawnManager()->GetDogRespawnManager()->SpawnDog(tile);
        if (dog != nullptr) {
            dog->Play();
        }
        _released.Raise();
        return dog;
    }

    std::vector<engine::math::Vector2Int> smelledAt;
    int releaseRequests = 0;

private:
    engine::core::Event<> _released;
};

class EnemiesTest : public BombsTest {
protected:
    EnemiesTest() {
        static const bool registered = [] {
            engine::scene::ComponentRegistry::Shared().RegisterWithSettings<StandInFarmer, NoSettings>(
                "StandInFarmer", [](StandInFarmer&, const NoSettings&) {});
            return true;
        }();
        (void)registered;
        harness.SetFrameSeconds(0.02); // one physics step a frame
        engine::platform::Random::Shared().SetSeed(7);
    }

    struct NoSettings {
        template <class V> void Describe(V&) {}
    };

    static MovementBehaviourConfig Patrol(std::vector<PatrolPoint> points) {
        MovementBehaviourConfig behaviour;
        behaviour.type = MovementBehaviourConfig::Type::PathPatrol;
        behaviour.pathPatrolConfig.points = std::move(points);
        return behaviour;
    }

    // A calm dog that bites for 1 with a 1 s pause, runs at 1.5 after 0.5 s and smells 2 tiles off.
    static EnemyConfig DogSettings(engine::math::Vector2Int tile, MovementBehaviourConfig behaviour = {}) {
        EnemyConfig config;
        config.enemyType = EnemyType::Dog;
        config.spawnConfig.position = tile;
        config.spawnConfig.prefab = "Dog";
        config.movementConfig.baseSpeed = 4.0f;
        config.movementConfig.spawnLookDirection = MoveDirection::Down;
        config.movementBehaviourConfig = std::move(behaviour);
        config.runningConfig.runSpeedMultiplier = 1.5f;
        config.runningConfig.acceleration = 2.0f;
        config.pigKillerConfig.colliderRadius = 0.3f;
        config.pigKillerConfig.damage = 1;
        config.pigKillerConfig.hitCooldown = 1.0f;
        config.dogConfig.smellRange = 2;
        return config;
    }

    static DogController& SpawnDog(Level& level, const EnemyConfig& config) {
        engine::core::GameObject* object = level.GetSpawnManager()->InstantiateEnemy(config);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<DogController>();
    }

    StandInFarmer& AddFarmer(Level& level, engine::math::Vector2Int tile, int team = 0) {
        EnemyConfig config;
        config.enemyType = EnemyType::Farmer;
        config.team = team;
        static const auto farmerTemplate =
            Template({{"name", "Farmer"}, {"components", {{{"type", "StandInFarmer"}}}}});
        engine::core::GameObject* object = level.GetSpawnManager()->InstantiateOnGrid(
            farmerTemplate, tile, level.GetSpawnManager()->EnemiesRoot());
        auto& farmer = *object->GetComponent<StandInFarmer>();
        farmer.Init(config, &level);
        return farmer;
    }

    // The pig, initialised on the level with `hp` hit points and no invulnerability.
    PigController& PlacePig(Level& level, engine::math::Vector2Int tile, int hp = 5) {
        PigController& pig = MakePig(level, tile);
        pig.GetGameObject().AddComponent<engine::physics::Rigidbody2D>().SetBodyType(
            engine::physics::BodyType2D::Dynamic);
        pig.GetGameObject().AddComponent<engine::physics::CircleCollider2D>().SetRadius(0.3f);
        pig.Init(PigSettings(hp, 0.0f), &level);
        return pig;
    }

    static void MoveTo(engine::core::Component& character, engine::math::Vector2Int tile) {
        const auto* grid = character.GetComponent<PositionInGridController>()->GetGridManager();
        const engine::math::Vector2 centre = grid->GetTileCenter(tile);
        character.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    }

    static engine::math::Vector2Int TileOf(const engine::core::Component& character) {
        return character.GetComponent<PositionInGridController>()->PositionInGrid();
    }
};
