#pragma once
// One playing field of a world scene: its background, grid and spawn manager and what stands on it.
// The level flow initialises it, preloads its contents once, starts it when the pig arrives, stops it
// when the pig leaves and unloads it two levels on.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/platform/Random.h"
#include "game/characters/movement/Modifier.h"
#include "game/level/contents/LevelConfig.h"

#include <memory>
#include <vector>

namespace engine::render {
class SpriteRenderer;
}

class BackgroundAnimator;
class GridManager;
class Movement;
class SpawnManager;

class Level : public engine::core::Component {
public:
    // Without one set, Init takes the sprite renderer of the child named "Background".
    engine::render::SpriteRenderer* background = nullptr;

    engine::core::Event<> Started;
    engine::core::Event<> Stopped;
    // The pig went out through the exit; the level has already stopped.
    engine::core::Event<> NextLevel;

    bool IsOn() const { return _isOn; }
    const LevelConfig& Config() const { return _config; }
    int LevelNumber() const { return _levelNumber; }

    virtual GridManager* GetGridManager() const { return _gridManager; }
    virtual void SetGridManager(GridManager* gridManager);
    virtual SpawnManager* GetSpawnManager() const { return _spawnManager; }
    virtual void SetSpawnManager(SpawnManager* spawnManager) { _spawnManager = spawnManager; }

    virtual void Init(const LevelConfig& config, int number);
    virtual void PreloadLevel();
    virtual void StartLevel();
    virtual void StopLevel();
    virtual void UnloadLevel();

    void OpenNextLevelPassage();
    void CloseNextLevelPassage();

    // Every behaviour component of every enemy on or off; their bodies, shapes and pictures stay.
    void SetEnemiesEnabled(bool enabled);
    void PlayEnemies();
    // The enemies keep walking but cannot hurt.
    void DisableEnemiesDamage();

    // Value 1 until the pig carries a key; then the level's key factor.
    const std::shared_ptr<Modifier<float>>& KeySpeedModifier() const { return _keySpeedModifier; }
    // The level's own draws (dog walks and delays, the farmer's time inside, sprite picks): a level plays
    // the same whatever its neighbours hold, though the level behind keeps walking its dogs.
    engine::platform::Random& GetRandom() { return _random; }

private:
    engine::platform::Random _random;
    void OnNextLevelTriggered();
    void ApplyKeySpeedModifier();
    void RemoveKeySpeedModifier();
    void PlaceBackground(const GridManager& grid);

    LevelConfig _config;
    int _levelNumber = 0;
    bool _isOn = false;
    GridManager* _gridManager = nullptr;
    SpawnManager* _spawnManager = nullptr;
    BackgroundAnimator* _backgroundAnimator = nullptr;
    std::shared_ptr<Modifier<float>> _keySpeedModifier;
    engine::core::ScopedConnection _nextLevelTriggered;
    // The movements that got the key modifier at the start, so that removal takes it off those only.
    std::vector<engine::core::WeakRef<Movement>> _keyModifiedMovements;
    bool _keySpeedModifierApplied = false;
    engine::core::ScopedConnection _pigPickedUpKey;
    engine::core::ScopedConnection _pigDroppedKey;
};
