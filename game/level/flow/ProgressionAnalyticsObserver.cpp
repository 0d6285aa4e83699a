/*
 * Gathers per-level counters from game events and turns them into one analytics event when a level
 * ends. Start subscribes to the level flow at once, but what depends on the pig waits in
 * WaitForPig until a pig exists. Each level start clears the counters and rebinds to that level's
 * obstacles and enemies. LogLevelEndEvent then reads the counters, the timer and the pig's health,
 * and reports both to the level-progress service and through LogEvent.
 */
#include "game/level/flow/ProgressionAnalyticsObserver.h"

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/net/LevelProgressReporter.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/timer/LevelTimer.h"
#include "game/presentation/ingame/InGameUIManager.h"

#include <exception>

// World 2, level 5 gives "2_5_e" normally and "2_5_h" as a challenge.
std::string ProgressionAnalyticsObserver::ProgressionId(int world, int level, bool challenge) {
    return std::to_string(world) + "_" + std::to_string(level) + "_" + (challenge ? "h" : "e");
}

std::string ProgressionAnalyticsObserver::ProgressionId() const {
    if (observable == nullptr) {
        return ProgressionId(0, 0, false);
    }
    return ProgressionId(observable->worldConfig.number, observable->CurrentLevelNumber(),
                         observable->isChallenge);
}

void ProgressionAnalyticsObserver::Start() {
    AnalyticsObserver::Start();
    if (observable == nullptr) {
        return;
    }
    // No star value marks an end without a pass; LogLevelEndEvent derives success from its
    // presence, not from the count.
    _connections += observable->ReloadClicked.Subscribe([this] { LogLevelEndEvent("RestartedLevel", {}); });
    _connections +=
        observable->PassedLevel.Subscribe([this](int stars) { LogLevelEndEvent("PassedLevel", stars); });
    _connections += observable->ReviveClicked.Subscribe([this] { ++_revives; });
    StartRoutine(WaitForPig());
}

engine::async::Routine ProgressionAnalyticsObserver::WaitForPig() {
    // Polls once per frame, since the pig may not exist yet when this component starts.
    while (PigController::Instance() == nullptr) {
        co_await engine::async::NextFrame();
    }
    PigController* pig = PigController::Instance();
    _connections += pig->Died.Subscribe([this](DeathSource source) { OnDied(source); });
    // The event carries a flag, and only a cooldown's beginning counts as a planted bomb; its end
    // is ignored.
    _connections += pig->BombCooldown.Subscribe([this](bool started) {
        if (started) {
            ++_bombsPlanted;
        }
    });
    if (InGameUIManager* ui = observable->uiManager.Get()) {
        _connections += ui->ToMainMenuButtonClicked.Subscribe([this] { OnToMainMenu(); });
    }
    _connections += observable->StartedNewLevel.Subscribe([this] { OnLevelStart(); });
    // A level may already be running by the time the pig is found, and its start event would have
    // been missed, so it is handled here. Nothing suspends between the subscription above and this
    // check, so a start cannot slip between them.
    if (observable->CurrentLevel() != nullptr && observable->CurrentLevel()->IsOn()) {
        OnLevelStart();
    }
}

void ProgressionAnalyticsObserver::OnLevelStart() {
    _revives = _bombsPlanted = _deaths = _deathsFromDogs = _deathsFromFarmer = _deathsFromBombs = 0;
    _destroyedAssets = _destroyedEnemies = 0;
    // Without this, objects of the previous level could still add to the new level's counters.
    _levelConnections.DisconnectAll();
    if (Level* level = observable->CurrentLevel()) {
        for (Obstacle* obstacle : level->GetGameObject().GetComponentsInChildren<Obstacle>()) {
            // Obstacles not marked destroyable are left out of the count. Both searches cover only
            // objects present under the level at its start; ones added later are not counted.
            if (obstacle->isDestroyable) {
                _levelConnections += obstacle->Destroyed.Subscribe([this] { ++_destroyedAssets; });
            }
        }
        for (Enemy* enemy : level->GetGameObject().GetComponentsInChildren<Enemy>()) {
            _levelConnections += enemy->Died.Subscribe([this] { ++_destroyedEnemies; });
        }
    }
    AnalyticsManager* manager = AnalyticsManager::I();
    if (manager != nullptr && !manager->Disabled()) {
        manager->LevelProgress().Started(ProgressionId());
    }
}

void ProgressionAnalyticsObserver::OnDied(DeathSource source) {
    // The total rises for every source, while the switch adds the breakdown, so a source without a
    // case would show up in the total alone.
    ++_deaths;
    switch (source) {
    case DeathSource::Farmer:
        ++_deathsFromFarmer;
        break;
    case DeathSource::Dog:
        ++_deathsFromDogs;
        break;
    case DeathSource::Bomb:
        ++_deathsFromBombs;
        break;
    }
}

void ProgressionAnalyticsObserver::OnToMainMenu() {
    const Level* level = observable->CurrentLevel();
    // Leaving while a level runs counts as an unsuccessful end with all counters. Between levels
    // nothing is in progress, so only a short event goes out and the level-progress service is not
    // told.
    if (level != nullptr && level->IsOn()) {
        LogLevelEndEvent("ExitedLevel", {});
    } else {
        LogEvent("ExitedLevel", {{"ExitedBetweenLevels", int32_t{1}}});
    }
}

void ProgressionAnalyticsObserver::LogLevelEndEvent(const std::string& eventName,
                                                    std::optional<int32_t> stars) {
    // Standard exceptions raised while building or sending the report are logged here, so they do
    // not travel back into the game event that triggered it.
    try {
        const ::LevelTimer* timer = observable != nullptr ? observable->LevelTimer() : nullptr;
        const PigController* pig = PigController::Instance();
        AnalyticsParameters parameters{
            {"WorldAndLevelNumber", ProgressionId()},
            {"LevelTime", timer != nullptr ? timer->TimePassed() : 0.0f},
            {"DeathsCount", _deaths},
            {"DeathsFromBombCount", _deathsFromBombs},
            {"DeathsFromDogsCount", _deathsFromDogs},
            {"DeathsFromFarmerCount", _deathsFromFarmer},
            {"RevivesCount", _revives},
            {"BombsPlanted", _bombsPlanted},
            {"AssetsDestroyed", _destroyedAssets},
            {"EnemiesKilled", _destroyedEnemies},
            {"HpLeft", int32_t{pig != nullptr ? pig->HP() : 0}},
        };
        // StarsCount exists only for a pass, so a pass with 0 stars stays distinct from a restart
        // or an exit.
        if (stars) {
            parameters["StarsCount"] = *stars;
        }
        AnalyticsManager* manager = AnalyticsManager::I();
        if (manager != nullptr && !manager->Disabled()) {
            // A pass with 2 stars sends true and 2; a restart sends false and 0.
            manager->LevelProgress().Finished(stars.has_value(), stars.value_or(0), ProgressionId());
        }
        LogEvent(eventName, parameters);
    } catch (const std::exception& failure) {
        engine::core::Log::Error("The level's end was not reported: " + std::string(failure.what()));
    }
}
