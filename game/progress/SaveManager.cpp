/*
 * Chooses where the player's progress lives and keeps it in step with the game's configuration and
 * the application's lifecycle. SetConfigs must come before Init, which loads the preferences,
 * waits for the account services and picks a cloud or device provider. The save is then brought up
 * to date: missing levels are added, the first one is opened and the tries are worked out from the
 * time away. After that, reads and writes pass through the current provider. Going to the
 * background or quitting saves; coming back works out the tries again.
 */
#include "game/progress/SaveManager.h"

#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/StorageHealth.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/comfort/ComfortPreferences.h"
#include "game/progress/FileTime.h"
#include "game/progress/LocalSaveProvider.h"
#include "game/progress/TriesManager.h"
#include "game/services/CloudServicesManager.h"

#include <optional>
#include <stdexcept>
#include <string>

using engine::async::Task;
using engine::core::Log;
using engine::platform::ApplicationLifecycle;

namespace {

// Scenes built without the global services (tests, the level checker) have no preferences.
bool ChosenBananaSkin() {
    // The manager is checked first because Preferences() throws when there is none.
    return SaveManager::I() != nullptr && SaveManager::Preferences().bananaSkinEnabled;
}

// No answer until the preferences are loaded, so that defaults are not mistaken for the player's
// choices.
std::optional<ComfortPreferences::Choices> LoadedComfort() {
    const SaveManager* manager = SaveManager::I();
    if (manager == nullptr || !SaveManager::Preferences().Initialized()) {
        return std::nullopt;
    }
    const ::Preferences& prefs = SaveManager::Preferences();
    return ComfortPreferences::Choices{prefs.reducedMotion, prefs.shapeCues};
}

AccountAuth* Auth() {
    const CloudServicesManager* services = CloudServicesManager::I();
    return services != nullptr ? services->Auth() : nullptr;
}

bool SignedIn() {
    const AccountAuth* auth = Auth();
    return auth != nullptr && auth->SignedIn();
}

// Entry `number - 1`, failing like at() for numbers below 1 too.
template <class T> const T& Numbered(const std::vector<T>& list, int number) {
    // Number 1 is entry 0. Subtracting first would turn 0 into -1, so the check comes before the
    // cast.
    if (number < 1) {
        throw std::out_of_range("Numbers start at 1, got " + std::to_string(number));
    }
    return list.at(static_cast<size_t>(number - 1));
}

} // namespace

// The preferences get the same store pointer as the manager; null makes both use the device's
// store.
SaveManager::SaveManager(engine::platform::IKeyValueStore* store) : _store(store), _preferences(store) {
    ComfortPreferences::SetSource(&LoadedComfort);
    PigAnimator::SetBananaSkinSource(&ChosenBananaSkin);
}

::Preferences& SaveManager::Preferences() {
    SaveManager* manager = I();
    if (manager == nullptr) {
        throw std::logic_error("The preferences live with the save manager, and there is none");
    }
    return manager->_preferences;
}

// Only the pointers are kept, so both configs must outlive their use here. The tries config is
// also written to: RestoreTries puts its results there.
void SaveManager::SetConfigs(const std::vector<WorldConfig>* worldConfigs, TriesConfig* triesConfig) {
    _worldConfigs = worldConfigs;
    _triesConfig = triesConfig;
}

// The game stays paused until InitSave has gone through; if it throws, paused remains true. The
// preferences come first because they do not depend on the account.
Task<> SaveManager::Init() {
    paused = true;
    _preferences.Init();
    co_await InitSave();
}

Task<> SaveManager::InitSave() {
    // Without account services at all (tools, tests of the save alone) nobody can be signed in.
    co_await engine::async::WaitUntil([] {
        const CloudServicesManager* services = CloudServicesManager::I();
        return services == nullptr || services->Ready();
    });
    std::shared_ptr<ISaveProvider> provider;
    _cloudUnavailable = false;
    if (SignedIn()) {
        provider = MakeCloudProvider();
        std::string failure;
        try {
            co_await provider->InitAsync();
        } catch (const std::exception& error) {
            // Only the text is kept here, because co_await is not allowed inside a catch block;
            // the switch to the device save happens below.
            failure = error.what();
        }
        if (!failure.empty()) {
            Log::Error("The account's save cannot be read now (" + failure +
                       "); playing on the device save until the next try.");
            _cloudUnavailable = true;
            // Dropping the failed provider is what makes the next block create the device one.
            provider.reset();
        }
    }
    if (!provider) {
        provider = std::make_shared<LocalSaveProvider>(Store(), WorldConfigs(), Config().maxFreeTryRestors);
        co_await provider->InitAsync();
    }
    // The previous backend goes without a save: the caller saved it if it wanted to.
    _provider = provider;
    // The order matters: the first level can be opened only once it exists, and play resumes only
    // after the tries are set.
    co_await AddMissingLevels();
    co_await OpenFirstLevel();
    co_await RestoreTries();
    paused = false;
}

// Answers without changing the current provider: a cloud provider in use counts as yes, otherwise
// a temporary one is asked, and a null save means no.
Task<bool> SaveManager::HasCloudSave() {
    if (!SignedIn()) {
        co_return false;
    }
    if (std::dynamic_pointer_cast<ICloudSaveProvider>(_provider)) {
        co_return true;
    }
    const std::shared_ptr<ICloudSaveProvider> cloud = MakeCloudProvider();
    co_await cloud->InitForCheck();
    const std::shared_ptr<Save> save = co_await cloud->GetSave();
    co_return save != nullptr;
}

// Moves the device's progress to the account. A failure up to and including the upload leaves the
// device save and the current provider as they were.
Task<> SaveManager::LoadLocalSaveToCloud() {
    const std::shared_ptr<LocalSaveProvider> local = std::dynamic_pointer_cast<LocalSaveProvider>(_provider);
    if (!local) {
        throw std::runtime_error("No local save provider");
    }
    // SaveGame does nothing on a provider that was never loaded, so the device copy could not be
    // removed later.
    if (!local->Loaded()) {
        throw std::runtime_error("The local save was not loaded");
    }
    const std::shared_ptr<Save> save = co_await local->GetSave();
    const std::shared_ptr<ICloudSaveProvider> cloud = MakeCloudProvider();
    co_await cloud->InitAsync();
    // The cloud provider now has the same record object that the local one held, not a copy made
    // here.
    co_await cloud->SetSave(save);
    // Only now that the upload went through does the account own the progress: with no record left,
    // saving takes it off the device.
    co_await local->SetSave(nullptr);
    local->SaveGame();
    _provider = cloud;
}

Task<std::shared_ptr<Tutorials>> SaveManager::GetTutorials() {
    return CurrentProvider()->GetTutorials();
}

Task<std::shared_ptr<Tries>> SaveManager::GetTries() {
    return CurrentProvider()->GetTries();
}

Task<std::shared_ptr<Analytics>> SaveManager::GetAnalytics() {
    return CurrentProvider()->GetAnalytics();
}

Task<std::shared_ptr<std::vector<WorldSave>>> SaveManager::GetWorldSaves() {
    return CurrentProvider()->GetWorldSaves();
}

// World and level start at 1 here, while the setters below take indexes from 0. Reading (1, 3)
// gives worldSaves[0].levelSaves[2], which the setters address as (0, 2).
Task<LevelSave> SaveManager::GetLevelSave(int world, int level) {
    const std::shared_ptr<std::vector<WorldSave>> worlds = co_await GetWorldSaves();
    if (!worlds) {
        throw std::out_of_range("There is no save to read world " + std::to_string(world) + " from");
    }
    co_return Numbered(Numbered(*worlds, world).levelSaves, level);
}

// Only storage failures are absorbed. Calling this before the save is prepared still throws
// std::logic_error.
void SaveManager::SaveGame() {
    // The live record stays as it is, so play goes on; the player is told once that nothing is kept.
    try {
        CurrentProvider()->SaveGame();
    } catch (const engine::platform::PlatformError& failure) {
        engine::platform::StorageHealth::ReportFailure(failure.what());
    }
}

void SaveManager::ClearSaves() {
    CurrentProvider()->ClearSaves();
}

void SaveManager::SetTutorialPassed(bool passed) {
    CurrentProvider()->SetTutorialLevelPassed(passed);
}

void SaveManager::SetMenuTutorialPassed(bool passed) {
    CurrentProvider()->SetMenuTutorialPassed(passed);
}

void SaveManager::SetFirstLevelTutorialPassed(bool passed) {
    CurrentProvider()->SetFirstLevelTutorialPassed(passed);
}

// World and level go to the provider unchanged, so they are indexes from 0 in this and the next
// three setters.
void SaveManager::SetNormalLevelAvailable(int world, int level, bool available) {
    CurrentProvider()->SetNormalLevelAvailable(world, level, available);
}

void SaveManager::SetNormalLevelStars(int world, int level, int32_t stars) {
    CurrentProvider()->SetNormalLevelStars(world, level, stars);
}

void SaveManager::SetChallangeLevelAvailable(int world, int level, bool available) {
    CurrentProvider()->SetChallengeLevelAvailable(world, level, available);
}

void SaveManager::SetChallangeLevelStars(int world, int level, int32_t stars) {
    CurrentProvider()->SetChallengeLevelStars(world, level, stars);
}

// Only adds, so a save with more worlds or levels than the configs keeps them. With three
// configured worlds of 10 levels and saved worlds of 10 and 8, it adds a world at index 2, then
// two levels to world 1 and ten to world 2.
Task<> SaveManager::AddMissingLevels() {
    const std::shared_ptr<ISaveProvider> provider = CurrentProvider();
    const std::shared_ptr<std::vector<WorldSave>> worlds = co_await provider->GetWorldSaves();
    const std::vector<WorldConfig>& configs = WorldConfigs();
    // A backend in memory hands out its live list, which grows below: take the counts first.
    const size_t savedWorlds = worlds ? worlds->size() : 0;
    for (size_t w = savedWorlds; w < configs.size(); ++w) {
        provider->AddWorld(WorldSave{});
    }
    for (size_t w = 0; w < configs.size(); ++w) {
        // The old world count decides here: worlds added above are empty and get all their levels,
        // and a null list is never dereferenced.
        const size_t savedLevels = w < savedWorlds ? (*worlds)[w].levelSaves.size() : 0;
        for (size_t l = savedLevels; l < configs[w].levelConfigs.size(); ++l) {
            provider->AddLevel(static_cast<int>(w), LevelSave{});
        }
    }
}

Task<> SaveManager::OpenFirstLevel() {
    const std::shared_ptr<ISaveProvider> provider = CurrentProvider();
    const std::shared_ptr<std::vector<WorldSave>> worlds = co_await provider->GetWorldSaves();
    // A save that lost its world list (or never had one) must not lock the player out of the game.
    if (worlds && !worlds->empty() && !worlds->front().levelSaves.empty() &&
        !worlds->front().levelSaves.front().normalAvailable) {
        // Indexes from 0: the first level of the first world.
        provider->SetNormalLevelAvailable(0, 0, true);
    }
}

// Turns the time since the stored exit into tries and a countdown, and writes them to the tries
// config, not to the save. The local pointer keeps the provider alive across the awaits, even if
// another one takes its place.
Task<> SaveManager::RestoreTries() {
    const std::shared_ptr<ISaveProvider> provider = _provider;
    if (!provider) {
        co_return;
    }
    const int64_t exitTime = co_await provider->GetExitTime();
    const double timePassed = FileTime::SecondsBetween(exitTime, FileTime::Now());
    TriesConfig& config = Config();
    const uint32_t maximum = 2 * config.maxTries;
    const std::shared_ptr<Tries> stored = co_await provider->GetTries();
    const Tries saved = stored ? *stored : Tries{};

    // Starts from the saved count; at or above the maximum, the count stays and no countdown is
    // worked out.
    config.currentTries = saved.count;
    if (saved.count < maximum) {
        // Negative when the device clock was set back: the countdown then grows by that much.
        double remaining = timePassed;
        // The next try is not due yet: with 100 s left and 40 s passed, 60 s remain. With the
        // clock set back by 40 s, it becomes 140.
        if (remaining < static_cast<double>(saved.timeUntilTryRestor)) {
            config.timeUntilRestoration = static_cast<float>(saved.timeUntilTryRestor - remaining);
        } else {
            remaining -= saved.timeUntilTryRestor;
            const double period = config.timeForRestoration;
            // The first try is already due; each further full period adds another. With 3 tries,
            // 100 s left, a period of 600 and 1500 s passed, 1400 remain: the count goes to 4,
            // then 5 with 800 left, then 6 with 200 left, and the next try is due in 400 s.
            while (true) {
                ++config.currentTries;
                if (config.currentTries >= maximum || remaining <= period) {
                    break;
                }
                remaining -= period;
            }
            config.timeUntilRestoration = static_cast<float>(period - remaining);
        }
    }

    // The allowance is per calendar day where the player is, not per 24 hours.
    const engine::platform::IClock& clock = engine::platform::Clock::Current();
    // Leaving at 23:50 and returning at 00:10 restores the full allowance after 20 minutes; any
    // difference in date counts, also an earlier one.
    if (clock.LocalDateOf(FileTime::ToTimePoint(exitTime)) != clock.LocalDate()) {
        config.freeTryRestorsLeft = config.maxFreeTryRestors;
    } else {
        config.freeTryRestorsLeft = saved.freeRestorsLeft;
    }
}

void SaveManager::Awake() {
    Register();
    ApplicationLifecycle& lifecycle = ApplicationLifecycle::Current();
    // Pausing comes before saving. The save also stamps the exit time from which ComeBack later
    // measures, provided a tries manager is live.
    _wentToBackground = lifecycle.WentToBackground.Subscribe([this] {
        paused = true;
        SaveGameLogged("going to the background");
    });
    // An event handler cannot await, so the task is started and let go.
    _cameBack = lifecycle.CameBack.Subscribe([this] { ComeBack().Forget(); });
    _quitting = lifecycle.Quitting.Subscribe([this] { SaveGameLogged("quitting"); });
}

// The handlers hold a plain this pointer, so they are disconnected before the instance is given
// up.
void SaveManager::OnDestroy() {
    _wentToBackground.Disconnect();
    _cameBack.Disconnect();
    _quitting.Disconnect();
    Forget();
}

// RestoreTries fills the config and the tries manager then starts from it, so their order is
// fixed. Play resumes last, once the new count is in place.
Task<> SaveManager::ComeBack() {
    co_await RestoreTries();
    if (TriesManager* tries = TriesManager::I(); tries != nullptr && _triesConfig != nullptr) {
        tries->Init(*_triesConfig);
    }
    paused = false;
}

void SaveManager::SaveGameLogged(const char* when) {
    // Before the first preparation there is nothing to save yet.
    if (!_provider) {
        return;
    }
    // The lifecycle handlers have no caller to hand a failure to; the stored save keeps its old value.
    try {
        // Called on the provider directly, because SaveGame above lets failures other than storage
        // ones through, and here they are to be logged.
        _provider->SaveGame();
    } catch (const engine::platform::PlatformError& failure) {
        engine::platform::StorageHealth::ReportFailure(failure.what());
    } catch (const std::exception& failure) {
        Log::Error(std::string("Saving the game failed while ") + when + ": " + failure.what());
    }
}

// Returns a shared pointer, so a caller that awaits keeps its provider even if _provider changes
// meanwhile.
std::shared_ptr<ISaveProvider> SaveManager::CurrentProvider() const {
    if (!_provider) {
        throw std::logic_error("The save is not prepared yet");
    }
    return _provider;
}

// Each call makes a new provider that has read nothing yet; the caller must initialise it before
// use.
std::shared_ptr<ICloudSaveProvider> SaveManager::MakeCloudProvider() const {
    if (!_cloudFactory) {
        throw std::logic_error("An account is signed in but this build has no cloud save");
    }
    return _cloudFactory(WorldConfigs(), Config().maxFreeTryRestors);
}

engine::platform::IKeyValueStore& SaveManager::Store() const {
    return _store != nullptr ? *_store : engine::platform::KeyValueStore::Device();
}

// Throws instead of giving an empty list, which would pass for a game with no worlds and produce a
// save without levels.
const std::vector<WorldConfig>& SaveManager::WorldConfigs() const {
    if (_worldConfigs == nullptr) {
        throw std::logic_error("SaveManager::SetConfigs must come before the save is prepared");
    }
    return *_worldConfigs;
}

TriesConfig& SaveManager::Config() const {
    if (_triesConfig == nullptr) {
        throw std::logic_error("SaveManager::SetConfigs must come before the save is prepared");
    }
    return *_triesConfig;
}
