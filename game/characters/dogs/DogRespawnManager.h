#pragma once
// Brings dead dogs back, one at a time: it queues the config of every dog that dies and, while the level
// holds fewer living dogs than it started with, waits a random delay and asks the farmer of the dead
// dog's team to let a new one out. Owned by the level's spawn manager, whose object runs the timer.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/dogs/DogRespawnConfig.h"
#include "game/characters/enemies/EnemyConfig.h"

#include <deque>
#include <optional>
#include <vector>

class DogController;
class IDogFarmer;
class Level;

class DogRespawnManager final {
public:
    DogRespawnManager() = default;
    DogRespawnManager(const DogRespawnManager&) = delete;
    DogRespawnManager& operator=(const DogRespawnManager&) = delete;

    // After the level's enemies are spawned: the dogs there now are the level's full count.
    void Init(const DogRespawnConfig& config, Level* level);
    // The farmer's release: the dog at the head of the queue, on `position` (else its spawn tile), facing
    // `lookDirection` if given. Null when no dog is waiting.
    DogController* SpawnDog(std::optional<engine::math::Vector2Int> position = std::nullopt,
                            std::optional<engine::math::Vector2Int> lookDirection = std::nullopt);
    void OnDogDeath(DogController* dog);

    int DogCountLimit() const { return dogCountLimit; }
    size_t QueuedDogs() const { return _respawnQueue.size(); }
    bool SpawnCycleRunning() const { return _spawnCycle.IsRunning(); }

private:
    void ManageSpawnCycle();
    engine::async::Routine DogSpawnCycle();
    void Subscribe(DogController& dog);
    IDogFarmer* FindFarmer(int team) const;
    int LivingDogs() const;

    int dogCountLimit = 0;
    engine::math::Vector2 dogRespawnDelay{};
    engine::core::WeakRef<Level> level;
    engine::async::RoutineHandle _spawnCycle;
    std::deque<EnemyConfig> _respawnQueue;
    engine::core::ConnectionList _dogDeaths;
    // One check per farmer release is enough, however many cycles went through it.
    std::vector<const IDogFarmer*> _farmersHeard;
    engine::core::ConnectionList _farmerReleases;
};
