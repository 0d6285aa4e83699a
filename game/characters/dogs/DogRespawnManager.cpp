/*
 * Turns dog deaths into timed respawns. A death queues the dog's config and starts a cycle, which
 * waits, asks the team's farmer and ends. The farmer later calls SpawnDog, which takes the config
 * off the queue, and its ReleasedDog event starts the next cycle if dogs are still missing. One
 * cycle runs at a time, so deaths during a wait simply join the queue.
 */
#include "game/characters/dogs/DogRespawnManager.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/dogs/IDogFarmer.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/VectorUtility.h"

#include <algorithm>

using engine::math::Vector2Int;

void DogRespawnManager::Init(const DogRespawnConfig& config, Level* respawnLevel) {
    level = respawnLevel;
    dogRespawnDelay = config.dogRespawnDelay;
    _respawnQueue.clear();
    // Old subscriptions go first, or a second Init would queue each death twice.
    _dogDeaths.DisconnectAll();
    dogCountLimit = 0;
    SpawnManager* spawnManager = respawnLevel != nullptr ? respawnLevel->GetSpawnManager() : nullptr;
    if (spawnManager == nullptr) {
        return;
    }
    for (DogController* dog : spawnManager->Dogs()) {
        ++dogCountLimit;
        Subscribe(*dog);
    }
}

void DogRespawnManager::Subscribe(DogController& dog) {
    _dogDeaths += dog.Died.Subscribe([this](DogController* dead) { OnDogDeath(dead); });
}

void DogRespawnManager::OnDogDeath(DogController* dog) {
    if (dog == nullptr) {
        return;
    }
    // Queues a copy, because the dog and its config are destroyed when the death clip ends.
    _respawnQueue.push_back(dog->Config());
    ManageSpawnCycle();
}

int DogRespawnManager::LivingDogs() const {
    const Level* respawnLevel = level.Get();
    if (respawnLevel == nullptr || respawnLevel->GetSpawnManager() == nullptr) {
        return 0;
    }
    return static_cast<int>(respawnLevel->GetSpawnManager()->Dogs().size());
}

void DogRespawnManager::ManageSpawnCycle() {
    if (_spawnCycle.IsRunning()) {
        return;
    }
    // Nothing waiting means nothing to bring back, whatever the count says.
    if (_respawnQueue.empty() || LivingDogs() >= dogCountLimit) {
        return;
    }
    Level* respawnLevel = level.Get();
    // Needed even after the count check, since LivingDogs returns 0 when the level is gone.
    if (respawnLevel == nullptr || respawnLevel->GetSpawnManager() == nullptr) {
        return;
    }
    _spawnCycle = respawnLevel->GetSpawnManager()->StartRoutine(DogSpawnCycle());
}

IDogFarmer* DogRespawnManager::FindFarmer(int team) const {
    const Level* respawnLevel = level.Get();
    if (respawnLevel == nullptr || respawnLevel->GetSpawnManager() == nullptr) {
        return nullptr;
    }
    for (Enemy* enemy : respawnLevel->GetSpawnManager()->Enemies()) {
        // The first farmer of the team in the list is chosen.
        if (auto* farmer = dynamic_cast<IDogFarmer*>(enemy);
            farmer != nullptr && enemy->Config().team == team) {
            return farmer;
        }
    }
    return nullptr;
}

engine::async::Routine DogRespawnManager::DogSpawnCycle() {
    for (;;) {
        Level* respawnLevel = level.Get();
        engine::platform::Random& random =
            respawnLevel != nullptr ? respawnLevel->GetRandom() : engine::platform::Random::Shared();
        co_await engine::async::WaitForSeconds(random.Range(dogRespawnDelay.x, dogRespawnDelay.y));
        // The queue can be emptied during the wait, by SpawnDog or a new Init, so it is checked
        // again before front().
        if (_respawnQueue.empty()) {
            co_return;
        }
        if (IDogFarmer* farmer = FindFarmer(_respawnQueue.front().team)) {
            // The config stays at the head of the queue, since SpawnDog is what removes it.
            farmer->ScheduleReleaseDog();
            if (std::find(_farmersHeard.begin(), _farmersHeard.end(), farmer) == _farmersHeard.end()) {
                _farmersHeard.push_back(farmer);
                _farmerReleases += farmer->ReleasedDog().Subscribe([this] { ManageSpawnCycle(); });
            }
            co_return;
        }
        // No farmer of that team: that dog stays dead, and the dogs queued behind it are not held up.
        _respawnQueue.pop_front();
        // The next dog gets a full wait of its own. With the default delay of 5 to 7.5 seconds and
        // no farmer for the first of two queued dogs, the second dog's farmer is asked after 10 to
        // 15 seconds.
        if (_respawnQueue.empty() || LivingDogs() >= dogCountLimit) {
            co_return;
        }
    }
}

DogController* DogRespawnManager::SpawnDog(std::optional<Vector2Int> position,
                                           std::optional<Vector2Int> lookDirection) {
    Level* respawnLevel = level.Get();
    if (_respawnQueue.empty() || respawnLevel == nullptr || respawnLevel->GetSpawnManager() == nullptr) {
        engine::core::Log::Warning("A dog release was asked for with no dog waiting.");
        return nullptr;
    }
    // The config is moved out, so the emptied entry has to be popped at once.
    EnemyConfig config = std::move(_respawnQueue.front());
    _respawnQueue.pop_front();
    if (lookDirection) {
        config.movementConfig.spawnLookDirection = VectorUtility::ToMoveDirection(*lookDirection);
    }
    const Vector2Int tile = position.value_or(config.spawnConfig.position);
    engine::core::GameObject* made = respawnLevel->GetSpawnManager()->InstantiateEnemy(config, tile, false);
    DogController* dog = made != nullptr ? made->GetComponent<DogController>() : nullptr;
    if (dog != nullptr) {
        // The new dog's death must queue it again. dogCountLimit stays as Init counted it, because
        // this dog replaces one already counted.
        Subscribe(*dog);
    }
    return dog;
}
