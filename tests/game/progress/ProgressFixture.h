/*
 * Runs the progress services against memory only, so a test can replay start-up, restarts and
 * account changes. ProgressRig owns the store, the clock, the account and the FakeCloud; Start
 * builds the service objects over them, and InitServices then prepares these in their required
 * order. Once a user is signed in, the save manager can get a FakeCloudSaveProvider from the rig's
 * factory, and its reads and writes go through the text in FakeCloud. Since the rig's data
 * outlives the service objects, calling Start again acts as a restart that finds what was stored
 * before.
 */
#pragma once
// Shared by the progress tests: configured worlds of a chosen shape, a signed-in account, and a cloud
// backend kept in memory so that the save manager's account rules can be followed end to end.

#include "game/level/contents/WorldConfig.h"
#include "game/progress/FileTime.h"
#include "game/progress/ICloudSaveProvider.h"
#include "game/services/IAuthService.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One world per entry, with that many normal levels.
inline std::vector<WorldConfig> Worlds(const std::vector<int>& levelCounts) {
    std::vector<WorldConfig> worlds;
    for (size_t w = 0; w < levelCounts.size(); ++w) {
        WorldConfig world;
        // World numbers start at 1 while the vector index starts at 0. A count of 0 gives a world
        // that exists but has no levels.
        world.number = static_cast<int>(w) + 1;
        world.levelConfigs.resize(static_cast<size_t>(levelCounts[w]));
        worlds.push_back(world);
    }
    return worlds;
}

// A test signs somebody in by filling user directly; an empty user means that nobody is signed in.
class FakeAuthService final : public IAuthService {
public:
    std::optional<AuthUser> user;
    std::optional<AuthUser> CurrentUser() const override { return user; }
    void SignOut() override { user.reset(); }
};

// The hosted database as the tests see it: one stored text per user id.
struct FakeCloud {
    std::map<std::string, std::string> saves;
    // Goes up with each InitForCheck, so a test can tell whether a question about a cloud save
    // really went to the backend.
    int checks = 0;
};

// Keeps no record in memory, like the real backend: every read parses the stored text.
class FakeCloudSaveProvider final : public ICloudSaveProvider {
public:
    // The cloud is held by reference and must outlive the provider, while the user id and the
    // worlds are the provider's own copies.
    FakeCloudSaveProvider(FakeCloud& cloud, std::string userId, std::vector<WorldConfig> worlds,
                          uint32_t maxFreeTryRestors)
        : _cloud(cloud), _userId(std::move(userId)), _worlds(std::move(worlds)),
          _maxFreeTryRestors(maxFreeTryRestors) {}

    engine::async::Task<> InitAsync() override {
        // Only an account without a record gets a new save; an existing one must stay as it is, or
        // signing in would wipe its progress.
        if (!_cloud.saves.contains(_userId)) {
            _cloud.saves[_userId] = Save::CreateNew(_worlds, _maxFreeTryRestors).ToText();
        }
        return engine::async::Task<>::CompletedTask();
    }
    engine::async::Task<> InitForCheck() override {
        // Creates nothing, unlike InitAsync: a check that made a record would make every account
        // look as if it had a save.
        ++_cloud.checks;
        return engine::async::Task<>::CompletedTask();
    }
    engine::async::Task<std::shared_ptr<Save>> GetSave() override {
        return engine::async::Task<std::shared_ptr<Save>>::FromResult(Read());
    }
    engine::async::Task<std::shared_ptr<Tutorials>> GetTutorials() override {
        // The parts handed out here and in the getters below are copies from a freshly parsed
        // save, so changing one does not change the cloud. Without a record they are null.
        auto save = Read();
        return engine::async::Task<std::shared_ptr<Tutorials>>::FromResult(
            save ? std::make_shared<Tutorials>(save->tutorials) : nullptr);
    }
    engine::async::Task<std::shared_ptr<Tries>> GetTries() override {
        auto save = Read();
        return engine::async::Task<std::shared_ptr<Tries>>::FromResult(
            save ? std::make_shared<Tries>(save->tries) : nullptr);
    }
    engine::async::Task<std::shared_ptr<Analytics>> GetAnalytics() override {
        auto save = Read();
        return engine::async::Task<std::shared_ptr<Analytics>>::FromResult(
            save ? std::make_shared<Analytics>(save->analytics) : nullptr);
    }
    engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> GetWorldSaves() override {
        auto save = Read();
        return engine::async::Task<std::shared_ptr<std::vector<WorldSave>>>::FromResult(
            save ? std::make_shared<std::vector<WorldSave>>(save->worldSaves) : nullptr);
    }
    engine::async::Task<int64_t> GetExitTime() override {
        auto save = Read();
        // Without a record the answer is the present moment, which amounts to no time away.
        return engine::async::Task<int64_t>::FromResult(save ? save->exitTime : FileTime::Now());
    }
    engine::async::Task<> SetSave(std::shared_ptr<Save> save) override {
        // Replaces the whole record and creates it if there is none. The save must not be null.
        _cloud.saves[_userId] = save->ToText();
        return engine::async::Task<>::CompletedTask();
    }
    void AddWorld(const WorldSave& worldSave) override {
        Change([&](Save& save) { save.worldSaves.push_back(worldSave); });
    }
    void AddLevel(int world, const LevelSave& levelSave) override {
        Change([&](Save& save) {
            // The world index is zero-based. One out of range makes at() throw before Change
            // writes, so the stored text stays as it was.
            save.worldSaves.at(static_cast<size_t>(world)).levelSaves.push_back(levelSave);
        });
    }
    void SetTutorialLevelPassed(bool v) override {
        Change([&](Save& s) { s.tutorials.tutorialLevelPassed = v; });
    }
    void SetMenuTutorialPassed(bool v) override {
        Change([&](Save& s) { s.tutorials.menuTutorialPassed = v; });
    }
    void SetFirstLevelTutorialPassed(bool v) override {
        Change([&](Save& s) { s.tutorials.firstLevelTutorialPassed = v; });
    }
    void SetNormalLevelAvailable(int w, int l, bool v) override {
        Change([&](Save& s) { Level(s, w, l).normalAvailable = v; });
    }
    void SetNormalLevelStars(int w, int l, int32_t v) override {
        Change([&](Save& s) { Level(s, w, l).normalStars = v; });
    }
    void SetChallengeLevelAvailable(int w, int l, bool v) override {
        Change([&](Save& s) { Level(s, w, l).challangeAvailable = v; });
    }
    void SetChallengeLevelStars(int w, int l, int32_t v) override {
        Change([&](Save& s) { Level(s, w, l).challangeStars = v; });
    }
    void SaveGame() override {
        // The setters have already written their values, so all that is left to store is the time
        // of leaving.
        Change([&](Save& s) { s.exitTime = FileTime::Now(); });
    }
    void ClearSaves() override { _cloud.saves.erase(_userId); }

private:
    // Null means that the account has no record. Text that cannot be parsed throws instead.
    std::shared_ptr<Save> Read() const {
        const auto it = _cloud.saves.find(_userId);
        return it == _cloud.saves.end() ? nullptr : std::make_shared<Save>(Save::FromText(it->second));
    }
    // Reads the record, applies the change to the parsed copy and writes the whole text back. The
    // write comes last, so a change that throws leaves the old text in place. Without a record it
    // fails rather than creating one, so InitAsync or SetSave has to come first.
    template <class F> void Change(F change) {
        auto save = Read();
        if (!save) {
            throw std::runtime_error("no cloud save");
        }
        change(*save);
        _cloud.saves[_userId] = save->ToText();
    }
    // Both indexes are zero-based. A negative one turns into a huge size_t in the cast, so at()
    // rejects it with out_of_range just like one past the end.
    static LevelSave& Level(Save& save, int w, int l) {
        return save.worldSaves.at(static_cast<size_t>(w)).levelSaves.at(static_cast<size_t>(l));
    }

    FakeCloud& _cloud;
    std::string _userId;
    std::vector<WorldConfig> _worlds;
    uint32_t _maxFreeTryRestors;
};

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/ScopedClock.h"
#include "engine/platform/StorageHealth.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/CloudServicesManager.h"

#include <gtest/gtest.h>

// The services of the persistent object as start-up wires them, over a store and a clock in memory.
// Texts exist in English and German; the device speaks German unless a test says otherwise.
class ProgressRig {
public:
    static constexpr const char* Texts = "Keys,English,German\nstr_easy,Easy,Leicht\n";

    // Lifecycle, storage health, device language and texts are shared by the whole process. They
    // are set up here and put back in the destructor, so that no state passes from one test to the
    // next.
    ProgressRig() : _scopedClock(clock) {
        engine::platform::ApplicationLifecycle::Current().Reset();
        engine::platform::StorageHealth::Reset();
        engine::platform::DeviceLanguage::Override("de");
        auto table = std::make_shared<Localization>();
        table->Import(Texts);
        Localization::SetInstance(table);
        // The tries manager allows twice this number, so the countdown in these tests stops at 30
        // tries.
        triesConfig.maxTries = 15;
        triesConfig.triesPerFreeRestorationVideo = 5;
        triesConfig.maxFreeTryRestors = 3;
        triesConfig.timeForRestoration = 600;
        worlds = Worlds({3, 2});
    }
    ~ProgressRig() {
        engine::platform::ApplicationLifecycle::Current().Reset();
        engine::platform::StorageHealth::Reset();
        engine::platform::DeviceLanguage::ClearOverride();
        Localization::DestroyInstance();
    }
    ProgressRig(const ProgressRig&) = delete;
    ProgressRig& operator=(const ProgressRig&) = delete;

    // Creates the services (again, after a "restart"), with account services when asked.
    void Start(bool withAccounts = true) {
        if (_root != nullptr) {
            engine::core::GameObject::Destroy(_root);
            // A tick of no length gives the engine a frame to deal with the destroyed objects
            // before their successors are created, without moving any countdown.
            engine.Tick(0.0);
        }
        _root = &engine::core::GameObject::Create("GlobalManager");
        if (withAccounts) {
            cloudServices =
                &engine::core::GameObject::Create("Cloud", _root).AddComponent<CloudServicesManager>();
            cloudServices->UseService(auth);
        } else {
            cloudServices = nullptr;
        }
        saves = &engine::core::GameObject::Create("Save", _root).AddComponent<SaveManager>(&store);
        // The save manager works on the rig's own objects: its Init writes the restored tries,
        // countdown and free restores into triesConfig, where InitServices and the tests read
        // them.
        saves->SetConfigs(&worlds, &triesConfig);
        // The user is looked up when a provider is made, not when the factory is registered, so a
        // later sign-in is seen. With nobody signed in, value() throws.
        saves->UseCloudSaveProviders([this](const std::vector<WorldConfig>& configs, uint32_t maxFree) {
            return std::make_unique<FakeCloudSaveProvider>(cloud, auth->user.value().userId, configs,
                                                           maxFree);
        });
        tries = &engine::core::GameObject::Create("Tries", _root).AddComponent<TriesManager>();
        statistics =
            &engine::core::GameObject::Create("Statistics", _root).AddComponent<PlayerAnalyticsManager>();
    }

    // The local backend and the fake cloud finish at once, so every task here is done when it returns.
    template <class T> static T Await(engine::async::Task<T> task) {
        if (!task.IsCompleted()) {
            // Records the failure but does not stop the test. No frames are run here, so a task
            // that needs a tick must get it from the test beforehand.
            ADD_FAILURE() << "task still waiting";
        }
        return task.Result();
    }

    // Start-up's order for the progress services; fails the test if a step fails.
    void InitServices() {
        if (cloudServices != nullptr) {
            Await(cloudServices->Init());
        }
        // The order matters: saves wait for the account services, tries take the values that this
        // call puts into triesConfig, and the statistics load their totals from the save.
        Await(saves->Init());
        tries->Init(triesConfig);
        Await(statistics->Init());
    }

    engine::core::Engine engine;
    engine::platform::ManualClock clock; // 2024-01-01 00:00 UTC
    engine::platform::MemoryKeyValueStore store;
    std::shared_ptr<FakeAuthService> auth = std::make_shared<FakeAuthService>();
    FakeCloud cloud;
    std::vector<WorldConfig> worlds;
    TriesConfig triesConfig;
    CloudServicesManager* cloudServices = nullptr;
    SaveManager* saves = nullptr;
    TriesManager* tries = nullptr;
    PlayerAnalyticsManager* statistics = nullptr;

private:
    // Declared after clock, so it is built once the clock exists and is gone before the clock is.
    engine::platform::ScopedClock _scopedClock;
    engine::core::GameObject* _root = nullptr;
};
