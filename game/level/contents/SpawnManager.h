#pragma once
// Creates a level's contents on its grid and keeps the list of them: the stone lattice, the placed
// objects (each taking a stone's place), then the keys. Created objects hang under the level's
// "Objects" root unless a parent is given.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/bombs/BombSpawnManager.h"
#include "game/characters/dogs/DogRespawnManager.h"
#include "game/level/contents/KeysSpawnManager.h"
#include "game/level/contents/ObjectsSpawnConfig.h"
#include "game/level/contents/StonesSpawnManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::scene {
class ObjectTemplate;
}

class DogController;
class FarmerController;
class Enemy;
class Level;

class SpawnManager final : public engine::core::Component {
public:
    using ObjectList = std::vector<engine::core::GameObject*>;

    void Init(const ObjectsSpawnConfig& config, Level* level);
    // Creates the contents; a level's contents are created once, a second call is refused. Without
    // `withCharacters` the enemies and the dog respawn wait for SpawnCharacters.
    void Spawn(bool withCharacters = true);
    // The enemies of the config, then the dog respawn; part of Spawn, and the tutorial's later step.
    void SpawnCharacters();

    // Null with an error logged when the template is missing, or when `replace` is set and the tile is
    // outside the grid. Without `replace` an outside tile is accepted: the object stands there, on no tile.
    engine::core::GameObject*
    InstantiateOnGrid(const std::shared_ptr<const engine::scene::ObjectTemplate>& prefab,
                      engine::math::Vector2Int tile, engine::core::GameObject* parent = nullptr,
                      bool replace = false);
    engine::core::GameObject* InstantiateOnGrid(const SpawnConfig& config,
                                                std::optional<engine::math::Vector2Int> tile = std::nullopt,
                                                engine::core::GameObject* parent = nullptr,
                                                bool replace = false);

    // The enemy config's template on the tile (else its spawn tile) under the "Enemies" root, initialised
    // with the config and the level; null when it could not be created.
    engine::core::GameObject* InstantiateEnemy(const EnemyConfig& config,
                                               std::optional<engine::math::Vector2Int> tile = std::nullopt,
                                               bool replace = false);

    // Every grid object registered on the level; grid objects keep it up to date as they come and go.
    ObjectList& Objects() { return _objects; }
    const ObjectList& Objects() const { return _objects; }
    // Built anew on every call.
    ObjectList Bushes() const;
    std::vector<engine::core::WeakRef<engine::core::GameObject>> InitialStones() const;
    // The living enemies, in creation order; an enemy leaves it when it dies or goes.
    const std::vector<Enemy*>& Enemies() const { return _enemies; }
    void RemoveEnemy(const Enemy* enemy);
    std::vector<DogController*> Dogs() const;
    std::vector<FarmerController*> Farmers() const;
    // The objects with a restroom's shaking; built anew on every call.
    ObjectList Restrooms() const;

    StonesSpawnManager& GetStonesSpawnManager() { return *_stonesSpawnManager; }
    KeysSpawnManager& GetKeysSpawnManager() { return *_keysSpawnManager; }
    // Null before Init.
    DogRespawnManager* GetDogRespawnManager() const { return _dogRespawnManager.get(); }
    // Null before Init; the pig initialises it for the level it is placed on.
    BombSpawnManager* GetBombSpawnManager() const { return _bombSpawnManager.get(); }
    engine::core::GameObject* ObjectsRoot() const { return _objectsRoot.Get(); }
    engine::core::GameObject* EnemiesRoot() const { return _enemiesRoot.Get(); }

private:
    void SpawnObjects();

    ObjectList _objects;
    std::vector<Enemy*> _enemies;
    std::unique_ptr<StonesSpawnManager> _stonesSpawnManager;
    std::unique_ptr<KeysSpawnManager> _keysSpawnManager;
    std::unique_ptr<BombSpawnManager> _bombSpawnManager;
    std::unique_ptr<DogRespawnManager> _dogRespawnManager;
    ObjectsSpawnConfig _config;
    engine::core::WeakRef<Level> _level;
    engine::core::WeakRef<engine::core::GameObject> _objectsRoot;
    engine::core::WeakRef<engine::core::GameObject> _enemiesRoot;
    bool _spawned = false;
    bool _charactersSpawned = false;
};
