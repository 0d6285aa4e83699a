/*
 * Keeps one live save record in memory and moves it to and from a key/value store. InitAsync must
 * succeed first: it reads the stored text or builds a new record, and until then SaveGame leaves
 * the store alone. The getters hand out pointers into the live record, the setters change it in
 * place, and SaveGame takes in the live tries and statistics before turning it into text. SetSave
 * with null empties the provider: the setters then throw and SaveGame removes the stored text.
 */
#include "game/progress/LocalSaveProvider.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "game/progress/FileTime.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/progress/SetAside.h"
#include "game/progress/TriesManager.h"

#include <stdexcept>
#include <string>

using engine::async::Task;

namespace {

// A negative value becomes the largest size_t, beyond any vector's size, so the at() calls that
// take it throw std::out_of_range.
template <class T> size_t Index(T value) {
    // A negative index must fail like one past the end, not wrap into a huge one by accident.
    return value < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(value);
}

} // namespace

LocalSaveProvider::LocalSaveProvider(engine::platform::IKeyValueStore& store,
                                     const std::vector<WorldConfig>& worldConfigs, uint32_t maxFreeTryRestors)
    : _store(store), _worldConfigs(worldConfigs), _maxFreeTryRestors(maxFreeTryRestors) {}

// A plain function, not a coroutine: a failure is thrown by the call itself, not when the task is
// awaited.
Task<> LocalSaveProvider::InitAsync() {
    // A read or a setting aside that fails throws from here and leaves the provider unloaded: it then
    // never writes.
    const std::optional<std::string> text = _store.Get(SaveKey);
    if (!text || text->empty()) {
        _save = NewSave();
    } else {
        try {
            _save = std::make_shared<Save>(Save::FromText(*text));
        } catch (const engine::assets::AssetError&) {
            engine::core::Log::Error("Invalid save string format: " + *text);
            // Set aside before the delete: if this throws, the unreadable text is still in its
            // place in the store.
            SetAside(_store, SaveKey, *text);
            _store.Delete(SaveKey);
            _save = NewSave();
        }
    }
    // Set last, so a throw above on the first run keeps SaveGame from writing. A new record
    // reaches the device only with the next SaveGame.
    _loaded = true;
    return Task<>::CompletedTask();
}

Task<std::shared_ptr<Save>> LocalSaveProvider::GetSave() {
    return Task<std::shared_ptr<Save>>::FromResult(_save);
}

// The parts share ownership with the record, so a caller holding one keeps it alive across SetSave.
Task<std::shared_ptr<Tutorials>> LocalSaveProvider::GetTutorials() {
    // The aliasing constructor pairs the record's reference count with the member's address:
    // nothing is copied, and a write through the pointer changes the live record.
    return Task<std::shared_ptr<Tutorials>>::FromResult(
        _save ? std::shared_ptr<Tutorials>(_save, &_save->tutorials) : nullptr);
}

Task<std::shared_ptr<Tries>> LocalSaveProvider::GetTries() {
    return Task<std::shared_ptr<Tries>>::FromResult(_save ? std::shared_ptr<Tries>(_save, &_save->tries)
                                                          : nullptr);
}

Task<std::shared_ptr<Analytics>> LocalSaveProvider::GetAnalytics() {
    return Task<std::shared_ptr<Analytics>>::FromResult(
        _save ? std::shared_ptr<Analytics>(_save, &_save->analytics) : nullptr);
}

// Callers get the live list. AddWorld may move its elements, so a reference to a single entry must
// not be kept across it.
Task<std::shared_ptr<std::vector<WorldSave>>> LocalSaveProvider::GetWorldSaves() {
    return Task<std::shared_ptr<std::vector<WorldSave>>>::FromResult(
        _save ? std::shared_ptr<std::vector<WorldSave>>(_save, &_save->worldSaves) : nullptr);
}

Task<int64_t> LocalSaveProvider::GetExitTime() {
    return Task<int64_t>::FromResult(ExitTime());
}

Task<> LocalSaveProvider::SetSave(std::shared_ptr<Save> save) {
    _save = std::move(save);
    return Task<>::CompletedTask();
}

void LocalSaveProvider::AddWorld(const WorldSave& worldSave) {
    Record().worldSaves.push_back(worldSave);
}

void LocalSaveProvider::AddLevel(int world, const LevelSave& levelSave) {
    Record().worldSaves.at(Index(world)).levelSaves.push_back(levelSave);
}

void LocalSaveProvider::SetTutorialLevelPassed(bool passed) {
    Record().tutorials.tutorialLevelPassed = passed;
}

void LocalSaveProvider::SetMenuTutorialPassed(bool passed) {
    Record().tutorials.menuTutorialPassed = passed;
}

void LocalSaveProvider::SetFirstLevelTutorialPassed(bool passed) {
    Record().tutorials.firstLevelTutorialPassed = passed;
}

void LocalSaveProvider::SetNormalLevelAvailable(int world, int level, bool available) {
    Level(world, level).normalAvailable = available;
}

void LocalSaveProvider::SetNormalLevelStars(int world, int level, int32_t stars) {
    Level(world, level).normalStars = stars;
}

void LocalSaveProvider::SetChallengeLevelAvailable(int world, int level, bool available) {
    Level(world, level).challangeAvailable = available;
}

void LocalSaveProvider::SetChallengeLevelStars(int world, int level, int32_t stars) {
    Level(world, level).challangeStars = stars;
}

void LocalSaveProvider::SaveGame() {
    if (!_loaded) {
        // Whatever the device holds was never read, so it is not ours to replace or delete.
        engine::core::Log::Warning("The device save was not loaded; nothing is written");
        return;
    }
    if (!_save) {
        // How an upload to the cloud takes the save off the device.
        _store.Delete(SaveKey);
        return;
    }
    // Must come before ToText, or the text would carry the tries and exit time of an earlier save.
    SetExit();
    _store.Set(SaveKey, _save->ToText());
}

// The store comes first: if the delete throws, the live record stays. Parts handed out earlier go
// on pointing into the old record.
void LocalSaveProvider::ClearSaves() {
    _store.Delete(SaveKey);
    _save = NewSave();
}

std::shared_ptr<Save> LocalSaveProvider::NewSave() const {
    return std::make_shared<Save>(Save::CreateNew(_worldConfigs, _maxFreeTryRestors));
}

Save& LocalSaveProvider::Record() {
    if (!_save) {
        throw std::logic_error("The local save was handed over and holds no record");
    }
    return *_save;
}

// Indexes start at 0. The reference is good only until a world or level is added or the record is
// replaced, so use it at once.
LevelSave& LocalSaveProvider::Level(int world, int level) {
    return Record().worldSaves.at(Index(world)).levelSaves.at(Index(level));
}

// Needs a record, which SaveGame has checked. The early return also keeps the old exit time: the
// stored countdown is measured from it, and stamping a new time beside an old countdown would lose
// the time passed between them.
void LocalSaveProvider::SetExit() {
    // Without the tries manager (tools, early start-up) there is nothing live to take in.
    const TriesManager* tries = TriesManager::I();
    if (tries == nullptr) {
        return;
    }
    _save->tries.count = tries->Tries();
    _save->tries.timeUntilTryRestor = tries->TimeUntilRestoration();
    _save->tries.freeRestorsLeft = tries->FreeTryRestorsLeft();
    if (const PlayerAnalyticsManager* statistics = PlayerAnalyticsManager::I(); statistics != nullptr) {
        _save->analytics.playTime = statistics->PlayTime();
        _save->analytics.triesUsed = statistics->TriesUsed();
    }
    _save->exitTime = FileTime::Now();
}
