/*
 * Assembles levels, bombs and pigs from code, so that a test sets each size and time itself. The
 * helpers build on one another: MakeLevel comes first, ArmLevel then gives that level's spawner
 * its times and bomb template, and PlantBomb puts a bomb down and hands it the ray templates.
 * Obstacles and probes go onto the level's grid by tile. Time passes only when a test runs the
 * harness, so a bomb can be set off and its results read without a frame in between.
 */
#pragma once
// A hand-built level of unit tiles in the headless harness, with helpers to put obstacles, probes that
// count blast hits, bombs and a pig on it. Shared by the bomb and pig tests.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/testing/Harness.h"
#include "game/characters/bombs/BombAnimator.h"
#include "game/characters/bombs/BombController.h"
#include "game/characters/bombs/BombSpawnManager.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/characters/pig/PigController.h"
#include "game/characters/pig/PigMovement.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/templates/GameComponentTypes.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// Counts the blasts that reach its tile.
class BlastProbe final : public engine::core::Component, public IExplodable {
public:
    // Counts instead of setting a flag, so that a test can tell a tile hit twice from a tile hit
    // once.
    void Explode() override { ++hits; }
    int hits = 0;
};

class BombsTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the two ray templates below are parsed before
    // the types are registered here. They name no components; a template that does, such as the
    // bomb's, has to be built later, from a test.
    BombsTest() { GameComponentTypes::EnsureRegistered(); }
    // With pixels drawn each frame, for tests of what the player sees.
    explicit BombsTest(engine::testing::Harness::Options options) : harness(options) {
        GameComponentTypes::EnsureRegistered();
    }

    // Unit tiles; `skew` shifts each row sideways against the one below by that much.
    static LevelConfig GridLevel(int width, int height, float skew = 0.0f) {
        LevelConfig config;
        config.gridConfig.gridLeftBottomCorner = {0, 0, 0};
        // The shift adds up over the whole height: 3 by 3 with a skew of 1 puts the upper left
        // corner at (3, 3) and the upper right one at (6, 3), while the lower left stays at the
        // origin.
        config.gridConfig.gridLeftUpperCorner = {skew * static_cast<float>(height),
                                                 static_cast<float>(height), 0};
        config.gridConfig.gridRightUpperCorner = {
            skew * static_cast<float>(height) + static_cast<float>(width), static_cast<float>(height), 0};
        config.gridConfig.gridSize = {width, height};
        config.gridConfig.passagePositionY = 0;
        return config;
    }

    Level& MakeLevel(const LevelConfig& config) {
        engine::core::GameObject& object = engine::core::GameObject::Create("Level");
        object.AddComponent<engine::physics::EdgeCollider2D>();
        object.AddComponent<engine::physics::CircleCollider2D>();
        object.AddComponent<GridManager>();
        object.AddComponent<SpawnManager>();
        // Added after the colliders and both managers and initialised at once, so those parts are
        // already on the object when Init gets the grid settings.
        Level& level = object.AddComponent<Level>();
        level.Init(config, 1);
        return level;
    }

    static std::shared_ptr<const engine::scene::ObjectTemplate> Template(const nlohmann::json& json) {
        return engine::scene::ObjectTemplate::Parse(json, "test template",
                                                    engine::scene::ComponentRegistry::Shared());
    }

    // A bomb with the engine's real parts: its controller, animator feed and a trigger circle.
    static std::shared_ptr<const engine::scene::ObjectTemplate> BombTemplate() {
        // In this JSON notation a brace list made up only of pairs that start with a string
        // becomes an object, and other lists become arrays. That is why a component with nothing
        // but a type still needs its double braces.
        return Template({{"name", "TestBomb"},
                         {"components",
                          {{{"type", "CircleCollider2D"}, {"radius", 0.35}, {"isTrigger", true}},
                           {{"type", "BombAnimator"}},
                           {{"type", "BombController"}}}}});
    }

    Obstacle& AddObstacle(Level& level, engine::math::Vector2Int tile, bool destroyable) {
        auto& object =
            engine::core::GameObject::Create(destroyable ? "Bush" : "Stone", &level.GetGameObject());
        auto& obstacle = object.AddComponent<Obstacle>();
        // Set before Init, so the obstacle has its kind by the time it is given its level and
        // tile.
        obstacle.isDestroyable = destroyable;
        obstacle.Init(&level, tile);
        return obstacle;
    }

    BlastProbe& AddProbe(Level& level, engine::math::Vector2Int tile) {
        auto& object = engine::core::GameObject::Create("Probe", &level.GetGameObject());
        auto& probe = object.AddComponent<BlastProbe>();
        // The probe is entered in the grid but its transform is never placed, so it is found by
        // its tile and not by its position. It can share a tile with an obstacle.
        level.GetGridManager()->AddObjectToGrid(tile, &object);
        return probe;
    }

    // A ready bomb spawner for the level: templates for the bomb and both rays, the given times.
    BombSpawnManager& ArmLevel(Level& level, int radius, float firstPhase = 1.0f, float secondPhase = 1.0f,
                               float explosion = 0.5f) {
        BombConfig config;
        config.explosionRadius = radius;
        config.firstPhaseTime = firstPhase;
        config.secondPhaseTime = secondPhase;
        config.explosionTime = explosion;
        // The spawner belongs to the level, so arming the same level again changes the settings
        // for bombs planted from then on. The ray templates are not set here but on each bomb, in
        // PlantBomb.
        BombSpawnManager& bombs = *level.GetSpawnManager()->GetBombSpawnManager();
        bombs.Init(config, &level);
        bombs.bombPrefab = BombTemplate();
        return bombs;
    }

    BombController* PlantBomb(BombSpawnManager& bombs, engine::math::Vector2Int tile) {
        engine::core::GameObject* object = bombs.SpawnBomb(tile);
        // The spawner refuses a tile outside the grid or one that holds a bomb, and the null is
        // passed on, so callers check the result before using it.
        if (object == nullptr) {
            return nullptr;
        }
        auto* bomb = object->GetComponent<BombController>();
        // The bomb template above carries no rays, so they have to be set after spawning and
        // before the bomb explodes.
        bomb->bigRayPrefab = bigRay;
        bomb->smallRayPrefab = smallRay;
        return bomb;
    }

    static std::shared_ptr<const engine::anim::AnimatorController> PigAnimation() {
        nlohmann::json parameters = nlohmann::json::array();
        for (const char* name : {"speedX", "speedY"}) {
            parameters.push_back({{"name", name}, {"type", "float"}});
        }
        for (const char* name : {"moving", "godMode", "levelTransition"}) {
            parameters.push_back({{"name", name}, {"type", "bool"}});
        }
        for (const char* name : {"hpLost", "pickUpKey", "died", "revived"}) {
            parameters.push_back({{"name", name}, {"type", "trigger"}});
        }
        // One state without transitions is enough, because the pig's code needs the parameters to
        // exist and not a picture. A parameter the pig comes to use has to be added to the lists
        // above.
        return engine::anim::AnimatorController::Parse(
            {{"parameters", parameters}, {"states", {{{"name", "Idle"}, {"length", 1.0}}}}},
            "test pig animation");
    }

    // A pig built as its template builds it, placed on the centre of `tile`, not yet initialised.
    PigController& MakePig(Level& level, engine::math::Vector2Int tile) {
        const engine::math::Vector2 centre = level.GetGridManager()->GetTileCenter(tile);
        auto& object = engine::core::GameObject::Create("Pig");
        object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        // The animator gets its controller before PigAnimator is added, so the parameters are
        // there from the start.
        object.AddComponent<engine::anim::Animator>().SetController(PigAnimation());
        object.AddComponent<PositionInGridController>();
        object.AddComponent<PigMovement>();
        object.AddComponent<PigAnimator>();
        // Init is left to the caller, who passes the settings and the level; a test that needs
        // only the component can do without it.
        return object.AddComponent<PigController>();
    }

    static PigConfig PigSettings(int maxHp = 3, float godModeTime = 2.0f, float cooldown = 1.0f) {
        PigConfig config;
        config.maxHealthPoints = maxHp;
        config.godModeTime = godModeTime;
        config.bombCooldownTime = cooldown;
        config.movementConfig.baseSpeed = 2.0f;
        config.movementConfig.spawnLookDirection = MoveDirection::Down;
        config.bombConfig.explosionRadius = 2;
        config.bombConfig.firstPhaseTime = 1.0f;
        config.bombConfig.secondPhaseTime = 1.0f;
        config.bombConfig.explosionTime = 0.5f;
        return config;
    }

    // Declared first, so it is built before the log capture and the ray templates and destroyed
    // after them.
    engine::testing::Harness harness;
    engine::core::LogCapture log;
    std::shared_ptr<const engine::scene::ObjectTemplate> bigRay = Template({{"name", "BigRay"}});
    std::shared_ptr<const engine::scene::ObjectTemplate> smallRay = Template({{"name", "SmallRay"}});
};
