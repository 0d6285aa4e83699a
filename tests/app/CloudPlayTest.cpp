// The game itself against a real server: a signed-in player's results reach the account's node,
// also when they were made with the server down and the game closed in between.

#include "engine/net/AuthClient.h"
#include "engine/net/OfflineCache.h"
#include "engine/testing/Harness.h"
#include "support/ServerProcess.h"
#include "support/TestProcess.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

using nlohmann::json;

namespace {

class CloudPlayTest : public ::testing::Test {
protected:
    CloudPlayTest() : server("cloud-play"), profile(servertest::TempDir("cloud-play-profile")) {}
    ~CloudPlayTest() override { servertest::RemoveTree(profile); }

    // One run of the game, as a player starts and quits it; its report.
    json Play(std::vector<std::string> arguments) {
        const std::string report = profile + "/report.json";
        std::vector<std::string> argv = {std::string(BRISTLE_BINARY_DIR) + "/app/bristle-dash",
                                         "--headless",
                                         "--profile",
                                         profile,
                                         "--cloud",
                                         server.Url(),
                                         "--report",
                                         report};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::filesystem::remove(report);
        const int status = servertest::RunToEnd(argv, profile + "/game.log");
        EXPECT_EQ(status, 0) << Text(profile + "/game.log");
        std::ifstream file(report);
        std::stringstream text;
        text << file.rdbuf();
        return json::parse(text.str(), nullptr, false);
    }
    // The scripted walk through level 1-1: counted from the level's first frame, so it passes the same
    // way however long the save's answers take. Those answers come in the network's time while the run
    // counts frames, so a loaded machine spends many frames on them: the run is long and ends at the pass.
    void PassLevelOne() {
        const std::string script = (std::filesystem::path(BRISTLE_TEST_DATA_DIR).parent_path().parent_path() /
                                    "game/harness/data/World1Level1.txt")
                                       .string();
        const json report =
            Play({"--level", "1-1", "--input", script, "--until", "passed", "--run-for", "900"});
        EXPECT_EQ(report.value("result", ""), "passed") << report.dump();
    }
    static std::string Text(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    int NormalStars(const json& node, int level) {
        const json& levels = node["worldSaves"][0]["levelSaves"];
        return levels.size() > static_cast<size_t>(level) ? levels[level].value("normalStars", 0) : 0;
    }

    servertest::ServerProcess server;
    std::string profile;
};

TEST_F(CloudPlayTest, ResultsMadeOfflineReachTheAccountOnceEachAndInOrder) {
    server.Start();
    std::string uid;
    {
        // The player signed in on an earlier run.
        engine::testing::Harness harness;
        engine::net::AuthClient auth({server.Url(), profile + "/account.json"});
        auto registered = auth.Register("player@example.test", "secret-pass");
        for (int i = 0; i < 5000 && !registered.IsCompleted(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            harness.RunFrames(1);
        }
        registered.Result();
        uid = auth.CurrentUser()->uid;
    }
    const std::string token = server
                                  .Call("POST", "/v1/accounts/signin",
                                        {{"credential",
                                          {{"providerId", "password"},
                                           {"email", "player@example.test"},
                                           {"password", "secret-pass"}}}})
                                  .body["accessToken"];
    const std::string root = "userSaves/" + uid;

    PassLevelOne();
    // Starts until the pass is on the server (the same frames-against-network race as below).
    for (int start = 0; start < 10 && NormalStars(server.Tree(root, token), 0) < 1; ++start) {
        Play({"--run-for", "10"});
    }
    ASSERT_GE(NormalStars(server.Tree(root, token), 0), 1) << server.Tree(root, token).dump();

    server.Stop();
    // Three passes, each a start of the game without the server.
    for (int pass = 0; pass < 3; ++pass) {
        PassLevelOne();
    }
    std::vector<engine::net::OfflineCache::Write> queued;
    {
        engine::net::OfflineCache cache(profile + "/cloud-cache.db");
        queued = cache.Pending();
    }
    ASSERT_FALSE(queued.empty());
    const size_t logStart = server.Log().size();

    server.Start();
    // A headless run's seconds are frames, not the network's time: start the game until the queue
    // made offline is through (each start sends on from where the last one stopped).
    auto offlineWritesLeft = [&] {
        engine::net::OfflineCache cache(profile + "/cloud-cache.db");
        const auto pending = cache.Pending();
        return std::count_if(pending.begin(), pending.end(),
                             [&](const auto& write) { return write.seq <= queued.back().seq; });
    };
    for (int start = 0; start < 10 && offlineWritesLeft() > 0; ++start) {
        Play({"--run-for", "30"});
    }
    EXPECT_EQ(offlineWritesLeft(), 0);
    // The server's own log of the writes it took, in the order it took them.
    std::vector<std::string> taken;
    std::set<size_t> resent;
    std::istringstream lines(server.Log().substr(logStart));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string time, method, path, status;
        words >> time >> method >> path >> status;
        if ((method == "PUT" || method == "DELETE") && path.rfind("/v1/tree/", 0) == 0) {
            EXPECT_EQ(status, "200") << line;
            // A write whose answer was cut off by a quit is sent again at the next start.
            if (taken.empty() || taken.back() != method + " " + path || !resent.insert(taken.size()).second) {
                taken.push_back(method + " " + path);
            }
        }
    }
    std::string queuedText;
    for (const auto& write : queued) {
        queuedText += write.method + " " + write.path + " " + write.body + "\n";
    }
    ASSERT_GE(taken.size(), queued.size()) << "queued:\n"
                                           << queuedText << "server:\n"
                                           << server.Log().substr(logStart);
    for (size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(taken[i], queued[i].method + " /v1/tree/" + queued[i].path) << "write " << i;
    }
    const json node = server.Tree(root, token);
    EXPECT_GE(NormalStars(node, 0), 1) << node.dump();
    EXPECT_TRUE(node["worldSaves"][0]["levelSaves"][1].value("normalAvailable", false)) << node.dump();
}

} // namespace
