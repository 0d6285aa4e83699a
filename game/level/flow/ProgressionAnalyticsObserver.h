#pragma once
// Counts what happens on each level (revives, bombs, deaths by source, obstacles and enemies destroyed)
// and reports the level's end: passed with its stars, restarted, or left for the menu; also the level
// starts and ends to the publisher's level-progress reporting.

#include "engine/async/Routine.h"
#include "engine/core/Connection.h"
#include "game/analytics/AnalyticsObserver.h"
#include "game/characters/bombs/DeathSource.h"
#include "game/level/flow/InGameManager.h"

#include <cstdint>
#include <optional>
#include <string>

class ProgressionAnalyticsObserver final : public AnalyticsObserver<InGameManager> {
public:
    int32_t _revives = 0;
    int32_t _bombsPlanted = 0;
    int32_t _deaths = 0;
    int32_t _deathsFromDogs = 0;
    int32_t _deathsFromFarmer = 0;
    int32_t _deathsFromBombs = 0;
    int32_t _destroyedAssets = 0;
    int32_t _destroyedEnemies = 0;

    // "{world}_{level}_" and "h" for a challenge level, "e" for a normal one.
    static std::string ProgressionId(int world, int level, bool challenge);
    std::string ProgressionId() const;

    void LogLevelEndEvent(const std::string& eventName, std::optional<int32_t> stars);

protected:
    void Start() override;

private:
    engine::async::Routine WaitForPig();
    void OnLevelStart();
    void OnDied(DeathSource source);
    void OnToMainMenu();

    engine::core::ConnectionList _connections;
    engine::core::ConnectionList _levelConnections;
};
