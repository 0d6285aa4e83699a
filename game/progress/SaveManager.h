#pragma once
// The one save service: picks the backend (the cloud while an account is signed in, else the device),
// prepares the save at start-up and after every sign-in or sign-out, answers the game's reads, forwards
// its writes and saves when the application goes to the background or quits. It also owns the
// preferences, which always stay on the device.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"
#include "engine/platform/IKeyValueStore.h"
#include "game/level/contents/WorldConfig.h"
#include "game/progress/ICloudSaveProvider.h"
#include "game/progress/ISaveProvider.h"
#include "game/progress/Preferences.h"
#include "game/progress/TriesConfig.h"

#include <functional>
#include <memory>
#include <vector>

class SaveManager : public engine::core::Component, public engine::core::StaticInstance<SaveManager> {
public:
    // Makes an unopened cloud backend for the account signed in now; a new save it creates has these
    // worlds and free restores.
    using CloudSaveProviderFactory = std::function<std::unique_ptr<ICloudSaveProvider>(
        const std::vector<WorldConfig>& worldConfigs, uint32_t maxFreeTryRestors)>;

    // No store means the device's (engine::platform::KeyValueStore::Device()).
    explicit SaveManager(engine::platform::IKeyValueStore* store = nullptr);

    // The preferences of the one save manager; throws std::logic_error when there is none.
    static ::Preferences& Preferences();

    // True while the save is being prepared and while the application is in the background.
    bool paused = false;

    // Set before Init: the configured worlds, and the tries config that RestoreTries fills in. The
    // caller (the global manager's common configs) keeps both alive.
    void SetConfigs(const std::vector<WorldConfig>* worldConfigs, TriesConfig* triesConfig);
    // The cloud backend; without one, preparing the save while signed in fails.
    void UseCloudSaveProviders(CloudSaveProviderFactory factory) { _cloudFactory = std::move(factory); }

    engine::async::Task<> Init();
    engine::async::Task<> InitSave();
    engine::async::Task<bool> HasCloudSave();
    // Fails with "No local save provider" unless the device save is the current one.
    engine::async::Task<> LoadLocalSaveToCloud();

    engine::async::Task<std::shared_ptr<Tutorials>> GetTutorials();
    engine::async::Task<std::shared_ptr<Tries>> GetTries();
    engine::async::Task<std::shared_ptr<Analytics>> GetAnalytics();
    engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> GetWorldSaves();
    // World and level are 1-based numbers; outside the save, std::out_of_range.
    engine::async::Task<LevelSave> GetLevelSave(int world, int level);

    void SaveGame();
    void ClearSaves();

    void SetTutorialPassed(bool passed);
    void SetMenuTutorialPassed(bool passed);
    void SetFirstLevelTutorialPassed(bool passed);
    // World and level are 0-based indexes, as the backends take them.
    void SetNormalLevelAvailable(int world, int level, bool available);
    void SetNormalLevelStars(int world, int level, int32_t stars);
    void SetChallangeLevelAvailable(int world, int level, bool available);
    void SetChallangeLevelStars(int world, int level, int32_t stars);

    // Lets a save from an earlier configuration gain the worlds and levels added since; removes none.
    engine::async::Task<> AddMissingLevels();
    // The first level of the first world is always open, whatever the stored save says.
    engine::async::Task<> OpenFirstLevel();
    // Turns the time since the last save into restored tries and the day's free restores, written into
    // the tries config for TriesManager::Init.
    engine::async::Task<> RestoreTries();

    ISaveProvider* Provider() const { return _provider.get(); }
    ::Preferences& GetPreferences() { return _preferences; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::async::Task<> ComeBack();
    std::shared_ptr<ISaveProvider> CurrentProvider() const;
    std::shared_ptr<ICloudSaveProvider> MakeCloudProvider() const;
    void SaveGameLogged(const char* when);
    engine::platform::IKeyValueStore& Store() const;
    const std::vector<WorldConfig>& WorldConfigs() const;
    TriesConfig& Config() const;

    engine::platform::IKeyValueStore* _store;
    ::Preferences _preferences;
    // Shared so that an operation under way keeps its backend when a preparation replaces it.
    std::shared_ptr<ISaveProvider> _provider;
    const std::vector<WorldConfig>* _worldConfigs = nullptr;
    TriesConfig* _triesConfig = nullptr;
    CloudSaveProviderFactory _cloudFactory;
    engine::core::ScopedConnection _wentToBackground;
    engine::core::ScopedConnection _cameBack;
    engine::core::ScopedConnection _quitting;
};
