/*
 * Runs a planted bomb from its first tick to its removal. Start launches the timed life cycle,
 * which ends in Explode; another blast may call Explode earlier through IExplodable. Explode takes
 * the bomb off the grid, hits its own tile, walks the four arms and places their rays, then leaves
 * ClearBomb to destroy rays and bomb after explosionTime. The _exploded flag lets all this happen
 * once, even when bombs set each other off.
 */
#include "game/characters/bombs/BombController.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/characters/bombs/BombAnimator.h"
#include "game/characters/pig/PigController.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/VectorUtility.h"

#include <cmath>
#include <numbers>

using engine::core::GameObject;
using engine::core::WeakRef;
using engine::math::Vector2Int;

void BombController::Init(Level* level, Vector2Int position) {
    GridObject::Init(level, position);
    _animator = GetComponent<BombAnimator>();
    _collider = GetComponent<engine::physics::CircleCollider2D>();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    // The slope comes as a tangent: 0 gives upright columns, 1 gives a lean of about 0.785
    // radians, or 45 degrees.
    gridAngle = grid != nullptr ? std::atan(grid->AngleOfSlopeTangent()) : 0.0f;
}

void BombController::Start() {
    if (!_exploded) {
        StartRoutine(BombLifeCycle());
    }
}

// With phases of 2 and 1 seconds the blast comes 3 seconds after Start, unless another blast comes
// first.
engine::async::Routine BombController::BombLifeCycle() {
    if (_animator != nullptr) {
        _animator->FirstPhase();
    }
    co_await engine::async::WaitForSeconds(firstPhaseTime);
    if (_animator != nullptr) {
        _animator->SecondPhase();
    }
    co_await engine::async::WaitForSeconds(secondPhaseTime);
    Explode();
}

void BombController::OnTriggerExit2D(engine::physics::Collider2D& other) {
    if (_collider != nullptr && other.GetGameObject().GetComponentInParent<PigController>() != nullptr) {
        _collider->SetIsTrigger(false);
    }
}

void BombController::Explode() {
    if (_exploded) {
        return;
    }
    // Set before any tile is hit: a chained bomb's arm may come back to this one within the same
    // call.
    _exploded = true;
    Exploded.Raise();
    // Ends the ticking of a bomb set off early. It must come before ClearBomb is started, or it
    // would stop that too.
    StopAllRoutines();
    Level* level = GetLevel();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (grid != nullptr) {
        // Done before the tiles are hit, so neither this blast nor a chained one finds the bomb
        // still listed on its tile.
        grid->RemoveObjectFromGrid(Position(), &GetGameObject());
    }
    if (_collider != nullptr) {
        _collider->SetEnabled(false);
    }
    if (_animator != nullptr) {
        _animator->Explosion();
    }
    if (engine::render::Camera* camera = engine::render::Camera::Main()) {
        if (auto* shake = camera->GetComponent<CameraShake>()) {
            shake->Shake(CameraShake::ShakePower::Low, CameraShake::ShakeDuration::Short);
        }
    }
    if (grid != nullptr) {
        // The arms begin one tile out, so the bomb's own tile is hit here, once.
        ExplodeTile(Position());
        for (const Vector2Int direction : VectorUtility::Directions) {
            const int reached = WalkArm(direction);
            if (reached >= 2) {
                CreateExplosionRay(bigRayPrefab, direction, reached);
            } else if (reached == 1) {
                CreateExplosionRay(smallRayPrefab, direction, reached);
            }
        }
    }
    StartRoutine(ClearBomb());
}

void BombController::ExplodeTile(Vector2Int tile) {
    GridManager* grid = GetLevel()->GetGridManager();
    const GridManager::ObjectList* listed = grid->GetObjectsFromTile(tile);
    if (listed == nullptr) {
        return;
    }
    // A hit may change the list (a chained bomb leaves it, a dying pig leaves it): walk a copy.
    std::vector<WeakRef<GameObject>> objects(listed->begin(), listed->end());
    for (const WeakRef<GameObject>& object : objects) {
        GameObject* target = object.Get();
        // An earlier hit in this loop may have destroyed a later object of the copy.
        if (target == nullptr || target->IsDestroyed()) {
            continue;
        }
        for (IExplodable* explodable : target->GetComponents<IExplodable>()) {
            explodable->Explode();
        }
    }
}

int BombController::WalkArm(Vector2Int direction) {
    GridManager* grid = GetLevel()->GetGridManager();
    int reached = 0;
    // A radius of 3 walks distances 1 and 2. With a destructible obstacle at 1 the arm reaches 1
    // and stops; with an indestructible one there it reaches 0 and shows no ray.
    for (int distance = 1; distance < explosionRadius; ++distance) {
        const Vector2Int tile = Position() + direction * distance;
        // Asked before the hit: a bush blown up here still ends the arm.
        const bool hard = grid->TileHasIndestroyableObstacle(tile);
        // Also read before the hit, which may clear the tile and would let the arm run on.
        const bool blocked = grid->TileHasObstacle(tile);
        ExplodeTile(tile);
        if (!hard) {
            ++reached;
        }
        if (blocked) {
            break;
        }
    }
    return reached;
}

void BombController::CreateExplosionRay(const std::shared_ptr<const engine::scene::ObjectTemplate>& prefab,
                                        Vector2Int direction, int reached) {
    if (prefab == nullptr) {
        engine::core::Log::Error("Object was not instantiated as the prefab was null.");
        return;
    }
    Level* level = GetLevel();
    GridManager* grid = level->GetGridManager();
    SpawnManager* spawnManager = level->GetSpawnManager();
    GameObject* parent = spawnManager != nullptr ? spawnManager->ObjectsRoot() : &level->GetGameObject();
    const engine::math::Vector2 centre = grid->GetTileCenter(Position());
    const engine::math::Vector2 step = grid->GetTileCenter(Position() + direction) - centre;
    // Half a step from the centre is the edge shared with the neighbouring tile.
    const engine::math::Vector2 start = centre + step * 0.5f;
    // A ray is only a picture: a failure to create it is logged, and the remaining arms and the
    // clean-up still follow.
    try {
        GameObject& ray = prefab->Instantiate(parent, {start.x, start.y, 0.0f}, RayRotation(direction));
        // The art runs down a column of the grid's lean: its length is its height over cos(lean).
        if (const auto* sprite = ray.GetComponent<engine::render::SpriteRenderer>();
            sprite != nullptr && sprite->sprite != nullptr && sprite->sprite->Size().y > 0.0f) {
            const float artLength = sprite->sprite->Size().y / std::cos(gridAngle);
            // With a step of 1, 2 tiles reached and art 4 long, the scale is 2 * 1 / 4 = 0.5. Both
            // axes take it, so the ray keeps its proportions.
            const float scale = static_cast<float>(reached) * step.Magnitude() / artLength;
            ray.GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
        rays.emplace_back(&ray);
    } catch (const std::exception& failure) {
        engine::core::Log::Error(std::string("Explosion ray ") + prefab->Name() +
                                 " was not created: " + failure.what());
    }
}

float BombController::RayRotation(Vector2Int direction) const {
    // The graphic is drawn pointing down a column; the side arms follow the columns' lean.
    const float lean = gridAngle * 180.0f / std::numbers::pi_v<float>;
    // Up and down run along the columns, so they need no lean; down is the art's own direction and
    // falls through to 0. With a lean of 10 degrees left gives 280 and right 100.
    if (direction == Vector2Int::Up()) {
        return 180.0f;
    }
    if (direction == Vector2Int::Left()) {
        return 270.0f + lean;
    }
    if (direction == Vector2Int::Right()) {
        return 90.0f + lean;
    }
    return 0.0f;
}

// The bomb's object has to outlast its blast, because this routine runs on it and holds the list
// of rays to destroy. A ray already gone is skipped.
engine::async::Routine BombController::ClearBomb() {
    co_await engine::async::WaitForSeconds(explosionTime);
    for (const WeakRef<GameObject>& ray : rays) {
        if (GameObject* object = ray.Get()) {
            GameObject::Destroy(object);
        }
    }
    rays.clear();
    GameObject::Destroy(&GetGameObject());
}
