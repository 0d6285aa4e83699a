/*
 * Keeps one account's save as a tree of nodes under a single path in the cloud database. Reads go
 * through Read and Parse, which turn a node into a fresh record or an empty pointer, and changes
 * of single fields go through Write to a path below the account's node. The provider holds no save
 * data but does track list lengths: GetSave and SetSave set them, and AddWorld and AddLevel use
 * them as the next index. One of those two must therefore run before anything is appended.
 */
#include "game/progress/CloudSaveProvider.h"

#include "engine/assets/Record.h"
#include "engine/core/Log.h"
#include "engine/net/TreeDatabase.h"
#include "game/progress/FileTime.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/AccountAuth.h"
#include "game/services/CloudServicesManager.h"

#include <stdexcept>

using engine::async::Task;
using nlohmann::json;

namespace {

// A null value means the node does not exist and gives an empty pointer, which callers can tell
// apart from a node that exists but has a wrong shape. `what` names the node for the conversion.
template <class T> std::shared_ptr<T> Parse(const json& value, const char* what) {
    if (value.is_null()) {
        return nullptr;
    }
    auto record = std::make_shared<T>();
    // Same rules as the device save: keys missing keep the record's defaults, a wrong shape fails.
    engine::assets::FromJson(value, *record, what);
    return record;
}

} // namespace

std::unique_ptr<ICloudSaveProvider>
CloudSaveProvider::ForSignedInPlayer(CloudServicesManager& services,
                                     const std::vector<WorldConfig>& worldConfigs,
                                     uint32_t maxFreeTryRestors) {
    const AccountAuth* auth = services.Auth();
    const std::optional<AuthUser> user = auth != nullptr ? auth->CurrentUser() : std::nullopt;
    // Both are needed: the user gives the path of the save and the database gives access to it.
    // Either one missing ends in the same exception.
    std::shared_ptr<engine::net::TreeDatabase> database = services.Database();
    if (!user || !database) {
        throw std::runtime_error(
            "The cloud save is not available: nobody is signed in to the game's server.");
    }
    return std::make_unique<CloudSaveProvider>(database, user->userId, worldConfigs, maxFreeTryRestors);
}

// `_userDB` is built from the member `_userId`, since the parameter has been moved from by then.
// This works because `_userId` is declared first in the class; members are initialised in the
// order of declaration.
CloudSaveProvider::CloudSaveProvider(std::shared_ptr<engine::net::TreeDatabase> database, std::string userId,
                                     std::vector<WorldConfig> worldConfigs, uint32_t maxFreeTryRestors)
    : _database(std::move(database)), _userId(std::move(userId)), _userDB("userSaves/" + _userId),
      _worldConfigs(std::move(worldConfigs)), _maxFreeTryRestors(maxFreeTryRestors) {}

Task<> CloudSaveProvider::InitAsync() {
    // Asked for before the first read, so the account's node is already marked for syncing when
    // GetSave runs.
    _database->KeepSynced(_userDB);
    // A failing read goes to the caller: taking it for "no save" would write an empty save over
    // the player's progress on a network error.
    const std::shared_ptr<Save> save = co_await GetSave();
    if (!save) {
        engine::core::Log::Error("No save was found for account. Creating empty save.");
        // SetSave also records the list lengths of the new save, so worlds and levels can be
        // appended straight after opening.
        co_await SetSave(std::make_shared<Save>(Save::CreateNew(_worldConfigs, _maxFreeTryRestors)));
    }
}

Task<> CloudSaveProvider::InitForCheck() {
    // Nothing is read or created, so the list lengths stay unknown: AddWorld and AddLevel throw
    // until GetSave finds a save or SetSave runs.
    return Task<>::CompletedTask();
}

// `child` is taken by value because a coroutine keeps its own copy of such a parameter while it is
// suspended; a reference could outlive the caller's string. An empty child reads the whole save,
// while "tries" reads "userSaves/<uid>/tries".
Task<json> CloudSaveProvider::Read(std::string child) {
    // Kept out of the co_await: a temporary inside one is destroyed twice by this compiler.
    std::string path = _userDB;
    if (!child.empty()) {
        path += "/" + child;
    }
    const engine::net::TreeDatabase::Snapshot snapshot = co_await _database->Get(path);
    co_return snapshot.value;
}

void CloudSaveProvider::Write(const std::string& child, const json& value) {
    _database->Set(_userDB + "/" + child, value);
}

void CloudSaveProvider::Remember(const Save& save) {
    _worldCount = static_cast<int>(save.worldSaves.size());
    // Cleared first, so that worlds of a longer save seen earlier do not keep their counts. For
    // two worlds of 10 and 12 levels the result is a world count of 2 and the map {0: 10, 1: 12}.
    _levelCounts.clear();
    for (size_t w = 0; w < save.worldSaves.size(); ++w) {
        _levelCounts[static_cast<int>(w)] = static_cast<int>(save.worldSaves[w].levelSaves.size());
    }
}

Task<std::shared_ptr<Save>> CloudSaveProvider::GetSave() {
    const json value = co_await Read(std::string());
    std::shared_ptr<Save> save = Parse<Save>(value, "cloud save");
    // When no save is found the lengths keep their former values.
    if (save) {
        Remember(*save);
    }
    co_return save;
}

Task<std::shared_ptr<Tutorials>> CloudSaveProvider::GetTutorials() {
    co_return Parse<Tutorials>(co_await Read("tutorials"), "cloud save tutorials");
}

Task<std::shared_ptr<Tries>> CloudSaveProvider::GetTries() {
    co_return Parse<Tries>(co_await Read("tries"), "cloud save tries");
}

Task<std::shared_ptr<Analytics>> CloudSaveProvider::GetAnalytics() {
    co_return Parse<Analytics>(co_await Read("analytics"), "cloud save analytics");
}

Task<std::shared_ptr<std::vector<WorldSave>>> CloudSaveProvider::GetWorldSaves() {
    // Reads the whole save and not just its world list, so that the list lengths are refreshed on
    // the way.
    const std::shared_ptr<Save> save = co_await GetSave();
    co_return save ? std::make_shared<std::vector<WorldSave>>(save->worldSaves) : nullptr;
}

Task<int64_t> CloudSaveProvider::GetExitTime() {
    const json value = co_await Read("exitTime");
    if (value.is_null()) {
        // With no stored time the exit counts as just now, so the time elapsed since then comes
        // out near zero.
        co_return FileTime::Now();
    }
    // A number stored with a fraction or as a floating-point value is refused here, where get
    // would silently cut it to an integer.
    if (!value.is_number_integer()) {
        throw std::runtime_error("The cloud save's exitTime is not a whole number.");
    }
    co_return value.get<int64_t>();
}

Task<> CloudSaveProvider::SetSave(std::shared_ptr<Save> save) {
    if (!save) {
        // An empty pointer removes the save. The world count becomes 0 and not -1: the list is
        // known to be empty, so the next AddWorld writes index 0.
        _database->Delete(_userDB);
        _worldCount = 0;
        _levelCounts.clear();
        co_return;
    }
    _database->Set(_userDB, json::parse(save->ToText()));
    Remember(*save);
    co_return;
}

void CloudSaveProvider::AddWorld(const WorldSave& worldSave) {
    if (_worldCount < 0) {
        throw std::logic_error("The cloud save's world list was not read before a world was added");
    }
    // The record goes through text, so the result is a plain json value whatever type ToJson
    // returns.
    const json entry = json::parse(engine::assets::ToJson(worldSave).dump());
    Write("worldSaves/" + std::to_string(_worldCount), entry);
    // The old count is the new world's index, so its level count must be stored before the
    // increment. AddLevel can then append to this world without another read.
    _levelCounts[_worldCount] = static_cast<int>(worldSave.levelSaves.size());
    ++_worldCount;
}

void CloudSaveProvider::AddLevel(int world, const LevelSave& levelSave) {
    // With 12 levels known in world 1, the new level goes to "worldSaves/1/levelSaves/12" and the
    // count becomes 13.
    const auto count = _levelCounts.find(world);
    if (count == _levelCounts.end()) {
        throw std::logic_error("The cloud save's level list of world " + std::to_string(world) +
                               " was not read before a level was added");
    }
    const json entry = json::parse(engine::assets::ToJson(levelSave).dump());
    Write("worldSaves/" + std::to_string(world) + "/levelSaves/" + std::to_string(count->second), entry);
    ++count->second;
}

void CloudSaveProvider::SetTutorialLevelPassed(bool passed) {
    Write("tutorials/tutorialLevelPassed", passed);
}

void CloudSaveProvider::SetMenuTutorialPassed(bool passed) {
    Write("tutorials/menuTutorialPassed", passed);
}

void CloudSaveProvider::SetFirstLevelTutorialPassed(bool passed) {
    Write("tutorials/firstLevelTutorialPassed", passed);
}

// Indexes are 0-based and are not compared with the known lengths. LevelPath(0, 4, "normalStars")
// gives "worldSaves/0/levelSaves/4/normalStars".
std::string CloudSaveProvider::LevelPath(int world, int level, const char* field) const {
    return "worldSaves/" + std::to_string(world) + "/levelSaves/" + std::to_string(level) + "/" + field;
}

void CloudSaveProvider::SetNormalLevelAvailable(int world, int level, bool available) {
    Write(LevelPath(world, level, "normalAvailable"), available);
}

void CloudSaveProvider::SetNormalLevelStars(int world, int level, int32_t stars) {
    Write(LevelPath(world, level, "normalStars"), stars);
}

void CloudSaveProvider::SetChallengeLevelAvailable(int world, int level, bool available) {
    // The spelling is part of the stored path, here and for the stars below; changing it would
    // write to a different node.
    Write(LevelPath(world, level, "challangeAvailable"), available);
}

void CloudSaveProvider::SetChallengeLevelStars(int world, int level, int32_t stars) {
    Write(LevelPath(world, level, "challangeStars"), stars);
}

void CloudSaveProvider::SaveGame() {
    // The exit time is written together with the tries and their remaining restoration time.
    // Without a tries manager all four stored values stay as they were.
    if (const TriesManager* tries = TriesManager::I(); tries != nullptr) {
        Write("exitTime", FileTime::Now());
        Write("tries/count", tries->Tries());
        Write("tries/freeRestorsLeft", tries->FreeTryRestorsLeft());
        Write("tries/timeUntilTryRestor", tries->TimeUntilRestoration());
    }
    // Independent of the tries above: either group can be written without the other.
    if (const PlayerAnalyticsManager* statistics = PlayerAnalyticsManager::I(); statistics != nullptr) {
        Write("analytics/playTime", statistics->PlayTime());
        Write("analytics/triesUsed", statistics->TriesUsed());
    }
}

void CloudSaveProvider::ClearSaves() {
    _database->Delete(_userDB);
}
