#pragma once
// The save on the device: the JSON text under "save" in the key/value store, cached as one live record.
// Setters change only the record; the device copy is written by SaveGame. Every operation completes at
// once.

#include "engine/platform/IKeyValueStore.h"
#include "game/level/contents/WorldConfig.h"
#include "game/progress/ISaveProvider.h"

#include <memory>
#include <vector>

class LocalSaveProvider final : public ISaveProvider {
public:
    static constexpr const char* SaveKey = "save";

    // A new save is built from the configured worlds and the day's free restores; the caller keeps
    // the store and the configs alive.
    LocalSaveProvider(engine::platform::IKeyValueStore& store, const std::vector<WorldConfig>& worldConfigs,
                      uint32_t maxFreeTryRestors);

    engine::async::Task<> InitAsync() override;
    engine::async::Task<std::shared_ptr<Save>> GetSave() override;
    engine::async::Task<std::shared_ptr<Tutorials>> GetTutorials() override;
    engine::async::Task<std::shared_ptr<Tries>> GetTries() override;
    engine::async::Task<std::shared_ptr<Analytics>> GetAnalytics() override;
    engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> GetWorldSaves() override;
    engine::async::Task<int64_t> GetExitTime() override;
    engine::async::Task<> SetSave(std::shared_ptr<Save> save) override;
    void AddWorld(const WorldSave& worldSave) override;
    // Out-of-range indexes throw std::out_of_range here and in the level setters.
    void AddLevel(int world, const LevelSave& levelSave) override;
    void SetTutorialLevelPassed(bool passed) override;
    void SetMenuTutorialPassed(bool passed) override;
    void SetFirstLevelTutorialPassed(bool passed) override;
    void SetNormalLevelAvailable(int world, int level, bool available) override;
    void SetNormalLevelStars(int world, int level, int32_t stars) override;
    void SetChallengeLevelAvailable(int world, int level, bool available) override;
    void SetChallengeLevelStars(int world, int level, int32_t stars) override;
    // With no record (after SetSave with none) the stored save is deleted instead. Before InitAsync has
    // read the store, nothing is written or deleted.
    void SaveGame() override;
    void ClearSaves() override;

    bool Loaded() const { return _loaded; }
    // The cached record's exit time; 0 with no record.
    int64_t ExitTime() const { return _save ? _save->exitTime : 0; }

private:
    std::shared_ptr<Save> NewSave() const;
    Save& Record();
    LevelSave& Level(int world, int level);
    // Takes in the live tries and statistics and stamps the exit time.
    void SetExit();

    engine::platform::IKeyValueStore& _store;
    const std::vector<WorldConfig>& _worldConfigs;
    uint32_t _maxFreeTryRestors;
    std::shared_ptr<Save> _save;
    bool _loaded = false; // InitAsync read the store
};
