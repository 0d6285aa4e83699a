/*
 * Fills one level from its config and keeps the lists of what stands on it. Init must run first,
 * since it creates the two root objects and the helper managers that Spawn relies on. Spawn then
 * lays the stones, the placed objects, the enemies if wanted, and the keys, in that order.
 * Creation ends in the InstantiateOnGrid overload that takes a template, which centres the object
 * on its tile. Grid objects enter the object list through their own Init, while enemies are listed
 * directly and leave through RemoveEnemy.
 */
#include "game/level/contents/SpawnManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/farmer/RestroomAnimator.h"
#include "game/level/contents/Bush.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/LevelTemplates.h"
#include "game/level/grid/GridManager.h"

using engine::core::GameObject;
using engine::core::Log;
using engine::math::Vector2Int;

void SpawnManager::Init(const ObjectsSpawnConfig& config, Level* level) {
    _config = config;
    _level = level;
    // Without a level the two roots hang under this component's own object.
    GameObject* owner = level != nullptr ? &level->GetGameObject() : &GetGameObject();
    _objectsRoot = &GameObject::Create("Objects", owner);
    _enemiesRoot = &GameObject::Create("Enemies", owner);
    // Stones are made through this callback, so they are placed and registered like other grid
    // objects, under the "Objects" root and without replacing anything.
    _stonesSpawnManager = std::make_unique<StonesSpawnManager>(
        [this](const std::shared_ptr<const engine::scene::ObjectTemplate>& stone,
               engine::math::Vector2Int tile) { return InstantiateOnGrid(stone, tile); });
    _keysSpawnManager = std::make_unique<KeysSpawnManager>();
    _bombSpawnManager = std::make_unique<BombSpawnManager>();
    _dogRespawnManager = std::make_unique<DogRespawnManager>();
}

void SpawnManager::Spawn(bool withCharacters) {
    // Init creates this manager, so a null here means Init has not run.
    if (_stonesSpawnManager == nullptr) {
        Log::Error("Spawn manager on \"" + GetGameObject().Name() + "\" spawned before Init.");
        return;
    }
    if (_spawned) {
        Log::Warning("Level contents on \"" + GetGameObject().Name() + "\" were already spawned.");
        return;
    }
    // Set before anything is created, so a call arriving during the creation is refused too.
    _spawned = true;
    SpawnObjects();
    if (withCharacters) {
        SpawnCharacters();
    }
    // Keys go last because their manager asks the grid what covers each point. Run earlier, it
    // would find tiles free that a stone or bush is about to take.
    _keysSpawnManager->Init(_config.keyConfig, _level.Get());
}

void SpawnManager::SpawnObjects() {
    _stonesSpawnManager->Spawn(_config.stonesSpawnConfig, _level.Get());
    for (const SpawnConfig& object : _config.objects) {
        InstantiateOnGrid(object, std::nullopt, nullptr, true);
    }
}

void SpawnManager::SpawnCharacters() {
    // The flag keeps the enemies from being created twice when both Spawn and a later caller get
    // here.
    if (_dogRespawnManager == nullptr || _charactersSpawned) {
        return;
    }
    _charactersSpawned = true;
    // Like placed objects, an enemy on a lattice tile takes the stone's place.
    for (const EnemyConfig& enemy : _config.enemies) {
        InstantiateEnemy(enemy, std::nullopt, true);
    }
    _dogRespawnManager->Init(_config.respawnConfig, _level.Get());
}

GameObject* SpawnManager::InstantiateEnemy(const EnemyConfig& config, std::optional<Vector2Int> tile,
                                           bool replace) {
    GameObject* made = InstantiateOnGrid(config.spawnConfig, tile, _enemiesRoot.Get(), replace);
    if (made == nullptr) {
        return nullptr;
    }
    if (auto* enemy = made->GetComponent<Enemy>()) {
        enemy->Init(config, _level.Get());
    } else {
        // The object is still returned and stays on the level, only without an enemy's setup.
        Log::Error("Enemy " + config.spawnConfig.prefab + " has no enemy component.");
    }
    return made;
}

void SpawnManager::RemoveEnemy(const Enemy* enemy) {
    std::erase(_enemies, enemy);
}

std::vector<DogController*> SpawnManager::Dogs() const {
    std::vector<DogController*> dogs;
    for (Enemy* enemy : _enemies) {
        if (auto* dog = dynamic_cast<DogController*>(enemy)) {
            dogs.push_back(dog);
        }
    }
    return dogs;
}

std::vector<FarmerController*> SpawnManager::Farmers() const {
    std::vector<FarmerController*> farmers;
    for (Enemy* enemy : _enemies) {
        if (auto* farmer = dynamic_cast<FarmerController*>(enemy)) {
            farmers.push_back(farmer);
        }
    }
    return farmers;
}

SpawnManager::ObjectList SpawnManager::Restrooms() const {
    ObjectList restrooms;
    for (GameObject* object : _objects) {
        if (object != nullptr && !object->IsDestroyed() &&
            object->GetComponent<RestroomAnimator>() != nullptr) {
            restrooms.push_back(object);
        }
    }
    return restrooms;
}

GameObject* SpawnManager::InstantiateOnGrid(const SpawnConfig& config, std::optional<Vector2Int> tile,
                                            GameObject* parent, bool replace) {
    // A given tile wins over the config's: position (2, 3) with tile (5, 1) creates at (5, 1), and
    // without a tile at (2, 3). A template that was not found arrives as null and is refused by
    // the other overload.
    return InstantiateOnGrid(LevelTemplates::Find(config.prefab), tile.value_or(config.position), parent,
                             replace);
}

GameObject*
SpawnManager::InstantiateOnGrid(const std::shared_ptr<const engine::scene::ObjectTemplate>& prefab,
                                Vector2Int tile, GameObject* parent, bool replace) {
    if (prefab == nullptr) {
        Log::Error("Object was not instantiated as the prefab was null.");
        return nullptr;
    }
    Level* level = _level.Get();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (grid == nullptr) {
        Log::Error("Object " + prefab->Name() + " was not instantiated as its level has no grid.");
        return nullptr;
    }
    if (replace) {
        if (grid->TileOutOfGrid(tile)) {
            Log::Error("Object was not instantiated as the indexes were out of range - " + prefab->Name());
            return nullptr;
        }
        // Clearing comes before creation, as the new object would otherwise be registered on the
        // tile and could be removed with the old ones. The old obstacle is gone even if the
        // creation below fails.
        grid->RemoveObstacles(tile);
    }
    GameObject* root = parent != nullptr ? parent : _objectsRoot.Get();
    const engine::math::Vector2 center = grid->GetTileCenter(tile);
    GameObject* made = nullptr;
    // A template that throws costs only its own object; the caller gets null and the rest of the
    // level is still created.
    try {
        made = &prefab->Instantiate(root, {center.x, center.y, 0.0f});
    } catch (const std::exception& failure) {
        Log::Error(std::string("Object ") + prefab->Name() + " was not instantiated: " + failure.what());
        return nullptr;
    }
    if (auto* gridObject = made->GetComponent<GridObject>()) {
        // Init registers the object on the grid and in the object list, so pushing it here as well
        // would list it twice. An object with both components takes this branch and is not added
        // to the enemies.
        gridObject->Init(level, tile);
    } else if (auto* enemy = made->GetComponent<Enemy>()) {
        _enemies.push_back(enemy);
    }
    return made;
}

SpawnManager::ObjectList SpawnManager::Bushes() const {
    ObjectList bushes;
    for (GameObject* object : _objects) {
        if (object == nullptr) {
            Log::Warning("A missing object is listed among the level's objects.");
            continue;
        }
        if (object->IsDestroyed()) { // goes at the end of this frame, off the list with it
            continue;
        }
        if (object->GetComponent<Bush>() != nullptr) {
            bushes.push_back(object);
        }
    }
    return bushes;
}

// Weak references let the holder notice which stones have gone since; before Init the list is
// empty.
std::vector<engine::core::WeakRef<GameObject>> SpawnManager::InitialStones() const {
    if (_stonesSpawnManager == nullptr) {
        return {};
    }
    return _stonesSpawnManager->Stones();
}
