#pragma once
// A save backend. The slots are in the order the backends implement them; keep it when adding one.
// Reads hand out shared records: a backend that keeps the record in memory hands out the live parts
// (changes through them change the save), one that reads a database hands out fresh copies. Empty
// pointers mean there is no save (or no such part of it). Everything runs on the main thread.

#include "engine/async/Task.h"
#include "game/progress/Analytics.h"
#include "game/progress/LevelSave.h"
#include "game/progress/Save.h"
#include "game/progress/Tries.h"
#include "game/progress/Tutorials.h"
#include "game/progress/WorldSave.h"

#include <cstdint>
#include <memory>
#include <vector>

class ISaveProvider {
public:
    virtual ~ISaveProvider() = default;

    // Loads the save, or makes a new one when none exists or the stored one cannot be read.
    virtual engine::async::Task<> InitAsync() = 0;
    virtual engine::async::Task<std::shared_ptr<Save>> GetSave() = 0;
    virtual engine::async::Task<std::shared_ptr<Tutorials>> GetTutorials() = 0;
    virtual engine::async::Task<std::shared_ptr<Tries>> GetTries() = 0;
    virtual engine::async::Task<std::shared_ptr<Analytics>> GetAnalytics() = 0;
    virtual engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> GetWorldSaves() = 0;
    // File time of the last save.
    virtual engine::async::Task<int64_t> GetExitTime() = 0;
    virtual engine::async::Task<> SetSave(std::shared_ptr<Save> save) = 0;
    virtual void AddWorld(const WorldSave& worldSave) = 0;
    virtual void AddLevel(int world, const LevelSave& levelSave) = 0;
    virtual void SetTutorialLevelPassed(bool passed) = 0;
    virtual void SetMenuTutorialPassed(bool passed) = 0;
    virtual void SetFirstLevelTutorialPassed(bool passed) = 0;
    // World and level are 0-based indexes here.
    virtual void SetNormalLevelAvailable(int world, int level, bool available) = 0;
    virtual void SetNormalLevelStars(int world, int level, int32_t stars) = 0;
    virtual void SetChallengeLevelAvailable(int world, int level, bool available) = 0;
    virtual void SetChallengeLevelStars(int world, int level, int32_t stars) = 0;
    // Takes in the live tries and play statistics, stamps the exit time and persists.
    virtual void SaveGame() = 0;
    virtual void ClearSaves() = 0;
};
