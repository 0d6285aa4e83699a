// Signing out and in as another account in the whole game, on the real account service: each save
// follows its account, the first scene is loaded again at each switch, and writes made offline reach
// the account that made them even after another one signed in.

#include "../presentation/menu/MenuFixture.h"
#include "CloudRig.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/ProfileDirectory.h"
#include "game/progress/ICloudSaveProvider.h"
#include "game/progress/SaveManager.h"
#include "game/services/CloudServicesManager.h"

#include <gtest/gtest.h>

namespace {

void Pump(MenuRun& run, const std::function<bool()>& done, double seconds = 30.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        run.harness.RunFrames(1);
    }
}

bool OnCloudSave() {
    return dynamic_cast<ICloudSaveProvider*>(SaveManager::I()->Provider()) != nullptr;
}

// Normal stars of world 1's first two levels, as the game's current save has them.
std::pair<int32_t, int32_t> StarsInGame(MenuRun& run) {
    auto read = SaveManager::I()->Provider()->GetWorldSaves();
    Pump(run, [&] { return read.IsCompleted(); });
    const auto worlds = read.Result();
    return {worlds->at(0).levelSaves.at(0).normalStars, worlds->at(0).levelSaves.at(1).normalStars};
}

std::pair<int32_t, int32_t> StarsOnServer(const servertest::ServerProcess& server, const std::string& uid,
                                          const std::string& token) {
    const nlohmann::json levels = server.Tree("userSaves/" + uid, token)["worldSaves"][0]["levelSaves"];
    return {levels[0].value("normalStars", 0), levels[1].value("normalStars", 0)};
}

TEST(AccountSwitchTest, EachSaveFollowsItsAccountAndOfflineWritesReachTheOneThatMadeThem) {
    servertest::ServerProcess server("account-switch");
    server.Start();
    const auto [firstUid, firstToken] = server.Register("first@example.test");
    const auto [secondUid, secondToken] = server.Register("second@example.test");
    const std::string profile = servertest::TempDir("account-switch-profile");
    engine::platform::ProfileDirectory::Override(profile);
    engine::platform::MemoryKeyValueStore device;
    {
        MenuRun run(device, {}, [&](MenuRun& r) {
            r.configs.enableTestDatabase = true;
            r.configs.debugDatabaseUrl = server.Url();
        });
        ASSERT_TRUE(run.ToMenu());
        AccountAuth& auth = *CloudServicesManager::I()->Auth();
        const auto database = [] { return CloudServicesManager::I()->Database(); };
        // `reloads`: the account has a save, which is opened with the first scene loaded again.
        auto signIn = [&](const std::string& email, bool reloads) {
            std::string error;
            bool answered = false;
            const engine::core::WeakRef<MainMenuUIManager> menu(run.Find());
            auth.SignInEmail(
                email, "secret-pass", [&] { answered = true; },
                [&](const std::string& message) {
                    error = message;
                    answered = true;
                });
            Pump(run, [&] { return answered && OnCloudSave() && (!reloads || !menu); });
            EXPECT_EQ(error, "");
            EXPECT_TRUE(auth.SignedIn());
            run.Settle(1.0);
            EXPECT_EQ(static_cast<bool>(menu), !reloads) << email;
            EXPECT_TRUE(run.WaitForMenu()) << run.Scene();
        };
        // The progress went up to the account at its sign-in, so the device's save is a new one again:
        // its first scene is the tutorial's, which the player skips.
        auto signOut = [&] {
            const engine::core::WeakRef<MainMenuUIManager> menu(run.Find());
            auth.SignOut();
            Pump(run, [&] { return !OnCloudSave() && !menu; });
            EXPECT_FALSE(menu) << "the first scene was not loaded again";
            run.Settle(1.0);
            EXPECT_EQ(run.Scene(), "WorldTutorial");
            EXPECT_TRUE(run.ToMenu()) << run.Scene();
        };

        // No save on the account yet: the device's progress becomes its save, the scene stays.
        signIn("first@example.test", false);
        SaveManager::I()->Provider()->SetNormalLevelStars(0, 0, 3);
        Pump(run, [&] { return database()->PendingWrites() == 0; });
        EXPECT_EQ(StarsOnServer(server, firstUid, firstToken), std::make_pair(3, 0));

        // Offline, then signed out: the write waits for its account, none of its progress is left here.
        server.Stop();
        SaveManager::I()->Provider()->SetNormalLevelStars(0, 1, 2);
        EXPECT_EQ(StarsInGame(run), std::make_pair(3, 2));
        signOut();
        EXPECT_EQ(StarsInGame(run), std::make_pair(0, 0));

        // Another account signs in with the server back: its save is the device's, and the first
        // account's offline write still goes to the first account.
        server.Start();
        signIn("second@example.test", false);
        EXPECT_EQ(StarsInGame(run), std::make_pair(0, 0));
        Pump(run, [&] { return database()->PendingWrites() == 0; });
        EXPECT_EQ(database()->PendingWrites(), 0u);
        EXPECT_EQ(StarsOnServer(server, firstUid, firstToken), std::make_pair(3, 2));
        EXPECT_EQ(StarsOnServer(server, secondUid, secondToken), std::make_pair(0, 0));

        // Back to the first account: its save is opened and the first scene loaded again.
        signOut();
        signIn("first@example.test", true);
        EXPECT_EQ(StarsInGame(run), std::make_pair(3, 2));
    }
    engine::platform::ProfileDirectory::ClearOverride();
    servertest::RemoveTree(profile);
}

} // namespace
