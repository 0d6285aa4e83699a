/*
 * Runs the cloud save provider and the save manager against a local server and checks both what
 * they return and what the account's node holds. The fixture registers an account, waits for the
 * sign-in and derives the node's path from the user id. Database writes are queued, so a test
 * calls Flush before it reads the server through Node. A manual clock drives the time, which makes
 * exit times comparable.
 */
#include "../services/CloudRig.h"
#include "ProgressFixture.h"
#include "engine/assets/Record.h"
#include "engine/core/Log.h"
#include "engine/net/TreeDatabase.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/ScopedClock.h"
#include "game/progress/CloudSaveProvider.h"
#include "game/progress/LocalSaveProvider.h"
#include "game/progress/SaveManager.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A signed-in e-mail account over the real server, and what its node holds there.
class CloudSaveTest : public ::testing::Test {
protected:
    CloudSaveTest() : _scopedClock(clock) {
        rig.Auth().RegisterEmail("saver" + std::to_string(++_accounts) + "@example.test", "secret-pass", {},
                                 {});
        // The sign-in completes later, and CurrentUser is dereferenced on the next line, so the
        // wait has to come first.
        rig.RunUntil([&] { return rig.Auth().SignedIn(); });
        uid = rig.Auth().CurrentUser()->userId;
        root = "userSaves/" + uid;
        triesConfig.maxFreeTryRestors = 3;
        triesConfig.maxTries = 15;
        triesConfig.timeForRestoration = 600;
    }
    std::unique_ptr<ICloudSaveProvider> Provider(const std::vector<WorldConfig>& configs) {
        // The 3 equals maxFreeTryRestors in triesConfig, so saves made here and through Saves()
        // start with the same restores.
        return CloudSaveProvider::ForSignedInPlayer(*rig.cloud, configs, 3);
    }
    // The wait may end with writes still pending, hence the assertion. A failed ASSERT leaves only
    // this helper; the calling test runs on.
    void Flush() {
        rig.RunUntil([&] { return rig.cloud->Database()->PendingWrites() == 0; });
        ASSERT_EQ(rig.cloud->Database()->PendingWrites(), 0u);
    }
    // Asks the server directly instead of the client's database, so it shows only writes that have
    // arrived. A non-null `version` receives the node's version.
    json Node(int64_t* version = nullptr) { return rig.server.Tree(root, rig.Token(), version); }
    // The save manager as start-up makes it, on the account.
    SaveManager& Saves() {
        // Built on first use and reused afterwards, so a test can prepare the node or stop the
        // server before the manager starts.
        if (_saves == nullptr) {
            _saves = &engine::core::GameObject::Create("Save").AddComponent<SaveManager>(&store);
            _saves->SetConfigs(&worlds, &triesConfig);
            CloudServicesManager* cloud = rig.cloud;
            _saves->UseCloudSaveProviders([cloud](const std::vector<WorldConfig>& configs, uint32_t maxFree) {
                return CloudSaveProvider::ForSignedInPlayer(*cloud, configs, maxFree);
            });
        }
        return *_saves;
    }

    // Declared before _scopedClock, so the clock exists when it is installed and is destroyed
    // after it has been removed.
    engine::platform::ManualClock clock;
    CloudRig rig;
    engine::platform::MemoryKeyValueStore store;
    std::vector<WorldConfig> worlds = Worlds({3, 2});
    TriesConfig triesConfig;
    std::string uid;
    std::string root;

private:
    engine::platform::ScopedClock _scopedClock;
    SaveManager* _saves = nullptr;
    // Shared by all fixtures of the process, so each test registers a different account and finds
    // no node left by an earlier one.
    static inline int _accounts = 0;
};

// Works on its own copy, so the caller's JSON keeps the exit time.
json WithoutExitTime(json save) {
    save.erase("exitTime");
    return save;
}

TEST_F(CloudSaveTest, AnAccountWithoutANodeGetsANewSaveLikeANewLocalOne) {
    engine::core::LogCapture log;
    auto provider = Provider(worlds);
    rig.Await(provider->InitAsync());
    EXPECT_TRUE(
        log.Contains(engine::core::LogLevel::Error, "No save was found for account. Creating empty save."));
    Flush();
    const json local = json::parse(Save::CreateNew(worlds, 3).ToText());
    EXPECT_EQ(WithoutExitTime(Node()), WithoutExitTime(local)) << Node().dump();
    EXPECT_TRUE(Node()["exitTime"].is_number_integer());
}

TEST_F(CloudSaveTest, WithoutAnExitTimeNoTimeHasPassed) {
    auto provider = Provider(worlds);
    rig.Await(provider->InitAsync());
    rig.cloud->Database()->Delete(root + "/exitTime");
    Flush();
    ASSERT_FALSE(Node().contains("exitTime"));
    clock.Advance(std::chrono::hours(5));
    // The clock stands still between the two reads, so exact equality holds. An answer based on
    // the time of InitAsync would be five hours behind.
    EXPECT_EQ(rig.Await(provider->GetExitTime()), FileTime::Now());
}

// A configuration that grew by a world: the preparation appends it, with its levels, at the next
// numeric indexes; nothing that was stored changes.
TEST_F(CloudSaveTest, OneMoreConfiguredWorldGetsItsEntriesAtTheNextIndexes) {
    // The older configuration has one world of three levels and the manager's has worlds of 3 and
    // 2, so exactly world 1 with two levels is to be added.
    auto older = Provider(Worlds({3}));
    rig.Await(older->InitAsync());
    older->SetNormalLevelStars(0, 1, 2);
    Flush();
    rig.Await(Saves().Init());
    Flush();
    const json node = Node();
    ASSERT_EQ(node["worldSaves"].size(), 2u) << node.dump();
    EXPECT_EQ(node["worldSaves"][1]["levelSaves"].size(), 2u);
    EXPECT_EQ(node["worldSaves"][1]["levelSaves"][0],
              json::parse(engine::assets::ToJson(LevelSave{}).dump()));
    EXPECT_EQ(node["worldSaves"][0]["levelSaves"][1]["normalStars"], 2);
}

TEST_F(CloudSaveTest, ASingleFieldChangeWritesExactlyThatValue) {
    auto provider = Provider(worlds);
    rig.Await(provider->InitAsync());
    Flush();
    int64_t before = 0;
    json expected = Node(&before);
    provider->SetChallengeLevelStars(0, 2, 3);
    Flush();
    int64_t after = 0;
    const json node = Node(&after);
    // One version step means one write, and comparing the whole node shows that no neighbouring
    // value changed with it.
    EXPECT_EQ(after, before + 1);
    expected["worldSaves"][0]["levelSaves"][2]["challangeStars"] = 3;
    EXPECT_EQ(node, expected);
}

// The account's progress is only ever replaced by a read that worked: a read that fails leaves the
// node as it was, and the player goes on with the device save until the next try.
TEST_F(CloudSaveTest, AFailingReadLeavesTheAccountsNodeUntouched) {
    Save progress = Save::CreateNew(worlds, 3);
    progress.worldSaves[0].levelSaves[0].normalStars = 3;
    progress.worldSaves[0].levelSaves[1].normalAvailable = true;
    // Stored straight on the server, so the progress exists before the client has read anything.
    ASSERT_EQ(rig.server.Call("PUT", "/v1/tree/" + root, json::parse(progress.ToText()), rig.Token()).status,
              200);
    int64_t versionBefore = 0;
    const std::string before = Node(&versionBefore).dump();

    // Stopped before the manager is first created, so its initial read is the one that fails.
    rig.server.Stop();
    engine::core::LogCapture log;
    rig.Await(Saves().Init());
    EXPECT_TRUE(Saves().CloudUnavailable());
    EXPECT_NE(dynamic_cast<LocalSaveProvider*>(Saves().Provider()), nullptr);
    EXPECT_GE(log.Count(engine::core::LogLevel::Error), 1u);
    // This message belongs to an account without a node. Treating a failed read that way would put
    // an empty save over the progress.
    EXPECT_FALSE(log.Contains(engine::core::LogLevel::Error, "Creating empty save."));
    // This change goes to the device save. The running time before and after the restart gives a
    // stray cloud write the chance to arrive, which the text or the version would then reveal.
    Saves().SetNormalLevelStars(0, 0, 1);
    rig.harness.RunFor(1.0);

    rig.server.Start();
    rig.harness.RunFor(1.0);
    int64_t versionAfter = 0;
    EXPECT_EQ(Node(&versionAfter).dump(), before);
    EXPECT_EQ(versionAfter, versionBefore);
}

} // namespace
