#pragma once
// Places the pig's bombs on one level: one bomb a tile, inside the grid, under the level's "Bombs"
// object. The pig initialises it for every level it enters, with that level's bomb settings.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/level/contents/BombConfig.h"

#include <memory>

namespace engine::core {
class GameObject;
}
namespace engine::scene {
class ObjectTemplate;
}

class Level;

class BombSpawnManager final {
public:
    engine::core::Event<engine::math::Vector2Int> BombSpawned;

    // Resolved from the config's template name; null when the name is empty or cannot be loaded.
    std::shared_ptr<const engine::scene::ObjectTemplate> bombPrefab;
    int explosionRadius = 0;
    float firstPhaseTime = 0.0f;
    float secondPhaseTime = 0.0f;
    float explosionTime = 0.0f;

    void Init(const BombConfig& config, Level* level);
    // The new bomb, or null: outside the grid, a bomb already there, or nothing could be created.
    engine::core::GameObject* SpawnBomb(engine::math::Vector2Int tile);

    Level* GetLevel() const { return _level.Get(); }
    engine::core::GameObject* BombsContainer() const { return _bombs.Get(); }

private:
    engine::core::WeakRef<Level> _level;
    engine::core::WeakRef<engine::core::GameObject> _bombs;
};
