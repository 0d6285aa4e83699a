#pragma once
// The save of the signed-in account, in the cloud database under "userSaves/<uid>". It keeps no copy
// of the record: every read asks the database, the whole record is written as one node, and each
// change of a field is written at once at that field's path. The database's offline cache carries
// reads and writes over times without a connection.

#include "engine/async/Task.h"
#include "game/level/contents/WorldConfig.h"
#include "game/progress/ICloudSaveProvider.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::net {
class TreeDatabase;
}
class CloudServicesManager;

class CloudSaveProvider final : public ICloudSaveProvider {
public:
    CloudSaveProvider(std::shared_ptr<engine::net::TreeDatabase> database, std::string userId,
                      std::vector<WorldConfig> worldConfigs, uint32_t maxFreeTryRestors);
    // The unopened cloud save of the account signed in on `services` now; throws when nobody is.
    static std::unique_ptr<ICloudSaveProvider> ForSignedInPlayer(CloudServicesManager& services,
                                                                 const std::vector<WorldConfig>& worldConfigs,
                                                                 uint32_t maxFreeTryRestors);

    // Makes sure the account has a save. Only a read that succeeds and finds no node creates a new one;
    // a failing read fails the opening and leaves the account's data as it is.
    engine::async::Task<> InitAsync() override;
    engine::async::Task<> InitForCheck() override;
    engine::async::Task<std::shared_ptr<Save>> GetSave() override;
    engine::async::Task<std::shared_ptr<Tutorials>> GetTutorials() override;
    engine::async::Task<std::shared_ptr<Tries>> GetTries() override;
    engine::async::Task<std::shared_ptr<Analytics>> GetAnalytics() override;
    engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> GetWorldSaves() override;
    engine::async::Task<int64_t> GetExitTime() override;
    engine::async::Task<> SetSave(std::shared_ptr<Save> save) override;
    void AddWorld(const WorldSave& worldSave) override;
    void AddLevel(int world, const LevelSave& levelSave) override;
    void SetTutorialLevelPassed(bool passed) override;
    void SetMenuTutorialPassed(bool passed) override;
    void SetFirstLevelTutorialPassed(bool passed) override;
    void SetNormalLevelAvailable(int world, int level, bool available) override;
    void SetNormalLevelStars(int world, int level, int32_t stars) override;
    void SetChallengeLevelAvailable(int world, int level, bool available) override;
    void SetChallengeLevelStars(int world, int level, int32_t stars) override;
    void SaveGame() override;
    void ClearSaves() override;

    const std::string& UserDB() const { return _userDB; }

private:
    engine::async::Task<nlohmann::json> Read(std::string child);
    void Write(const std::string& child, const nlohmann::json& value);
    std::string LevelPath(int world, int level, const char* field) const;
    void Remember(const Save& save);

    std::shared_ptr<engine::net::TreeDatabase> _database;
    std::string _userId;
    std::string _userDB;
    std::vector<WorldConfig> _worldConfigs;
    uint32_t _maxFreeTryRestors;
    // List lengths from the last read, grown by every append, so that appends go to the next index.
    int _worldCount = -1;
    std::map<int, int> _levelCounts;
};
