/*
 * Runs the cloud clients against a server process started for each fixture test, after one test
 * that checks TreeJson's path writes on plain values. A database write goes into the device's copy
 * and waits there until the server has it; the token for it comes from AuthClient, which serves
 * the analytics client too. Results are taken while the harness runs frames, so the helpers that
 * wait run frames as they do. A restart of the game is played by destroying the clients and
 * building new ones over the same profile directory. A database must go before the AuthClient it
 * was given, since it keeps a reference to it.
 */
#include "engine/net/TreeDatabase.h"

#include "engine/core/Log.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/net/AuthClient.h"
#include "engine/net/CloudError.h"
#include "engine/net/OfflineCache.h"
#include "engine/net/TreeJson.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "support/ServerProcess.h"
#include "support/TestProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using engine::net::AuthClient;
using engine::net::TreeDatabase;
using engine::net::TreeJson;
using nlohmann::json;

namespace {

// The device's copy must read back exactly as the server would store the same writes.
TEST(TreeJsonTest, WritesFollowTheTreeRules) {
    // A null `before` is an empty tree, a null `value` deletes the node at `path`, and a null
    // `after` means nothing is left.
    struct Case {
        const char* name;
        json before;
        const char* path;
        json value;
        json after;
    };
    // nlohmann reads a braced list as an object when every element is a pair that starts with a
    // string, and as an array otherwise: {{"l", {1, 2}}} is {"l": [1, 2]}. Writing l/5 into [1]
    // would leave a gap, so the list becomes {"0": 1, "5": 3}.
    const std::vector<Case> cases = {
        {"creates the nodes on the way", nullptr, "a/b", 1, {{"a", {{"b", 1}}}}},
        {"a list gains its next index", {{"l", {1, 2}}}, "l/2", 3, {{"l", {1, 2, 3}}}},
        {"a gap turns a list into keys", {{"l", {1}}}, "l/5", 3, {{"l", {{"0", 1}, {"5", 3}}}}},
        {"replacing a list entry keeps the list", {{"l", {1, 2}}}, "l/0", 7, {{"l", {7, 2}}}},
        {"deleting the last child deletes the parent",
         {{"a", {{"b", 1}}}, {"c", 2}},
         "a/b",
         nullptr,
         {{"c", 2}}},
        {"an empty object is no node", {{"c", 2}}, "a", json::object(), {{"c", 2}}},
        {"a value under a plain value replaces it", {{"a", 5}}, "a/b", true, {{"a", {{"b", true}}}}},
        {"deleting everything leaves nothing", {{"a", 1}}, "a", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        json tree = c.before;
        TreeJson::Set(tree, TreeJson::Split(c.path), c.value);
        EXPECT_EQ(tree, c.after) << c.name;
    }
    // A numeric segment indexes into a list on reading too: "l/0/x" goes through the first entry
    // of l to its x.
    EXPECT_EQ(TreeJson::Get({{"l", {{{"x", 1}}}}}, TreeJson::Split("l/0/x")), 1);
    // Paths are compared by whole segments: "userSaves/u2" begins with the text "userSaves/u" but
    // is a different node.
    EXPECT_TRUE(TreeJson::IsUnder("userSaves/u/tries", "userSaves/u"));
    EXPECT_FALSE(TreeJson::IsUnder("userSaves/u2", "userSaves/u"));
}

// Tests `done` before the first frame, then sleeps 2 ms and runs one frame per round, which gives
// the server real time to answer. It returns without a word when the time is up, so callers must
// check the outcome themselves.
void RunUntil(engine::testing::Harness& harness, const std::function<bool()>& done, double seconds = 20.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        harness.RunFrames(1);
    }
}

// A timeout is only recorded as a failure before the result is read. A faulted task throws from
// Result(), so a test that expects a fault waits with RunUntil instead.
template <class T> T Await(engine::testing::Harness& harness, engine::async::Task<T> task) {
    RunUntil(harness, [&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsCompleted()) << "still waiting";
    return task.Result();
}

// The clients are locals of each test and so are gone before the fixture's destructor removes the
// profile directory they write to.
class CloudClientTest : public ::testing::Test {
protected:
    CloudClientTest() : server("cloud-clients"), profile(servertest::TempDir("cloud-profile")) {
        server.Start();
    }
    ~CloudClientTest() override { servertest::RemoveTree(profile); }

    std::unique_ptr<AuthClient> Auth() {
        return std::make_unique<AuthClient>(AuthClient::Settings{server.Url(), profile + "/account.json"});
    }
    // The token callback holds `auth` by reference, so declare the AuthClient before the database
    // to have it destroyed after it.
    std::unique_ptr<TreeDatabase> Database(AuthClient& auth) {
        TreeDatabase::Settings settings{server.Url(), profile + "/cloud-cache.db"};
        // Short waits let a database that lost the server try again well within the 20 seconds
        // RunUntil allows.
        settings.firstBackoffSeconds = 0.05;
        settings.maxBackoffSeconds = 0.2;
        settings.pollSeconds = 1;
        return std::make_unique<TreeDatabase>(settings, [&auth](const std::string& path, bool refresh) {
            // The second path segment is the account: "userSaves/<uid>/tries" asks for the token
            // of <uid>. A path of a single segment makes at(1) throw.
            return auth.AccessToken(TreeJson::Split(path).at(1), refresh);
        });
    }
    std::string AccountFileText() const {
        std::ifstream file(profile + "/account.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    engine::testing::Harness harness;
    servertest::ServerProcess server;
    std::string profile;
};

// The account stays signed in across runs, in a file only its user can read, and no token ever
// reaches the log.
TEST_F(CloudClientTest, TheSignedInAccountIsKeptPrivatelyAndItsTokensAreNeverLogged) {
    // Capturing starts before the first client exists, so registration and the forced refresh are
    // covered as well.
    engine::core::LogCapture log;
    std::string uid;
    {
        auto auth = Auth();
        Await(harness, auth->Register("keeper@example.test", "secret-pass"));
        ASSERT_TRUE(auth->CurrentUser());
        uid = auth->CurrentUser()->uid;
        Await(harness, auth->AccessToken(uid, true));
    }
    struct stat info {};
    ASSERT_EQ(::stat((profile + "/account.json").c_str(), &info), 0);
    // The mask strips the file type bits from st_mode; 0600 leaves reading and writing to the
    // owner and nothing to anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const json stored = json::parse(AccountFileText());
    const std::string refreshToken = stored["current"]["refreshToken"];
    // The searches below need a real token, since std::string::find reports an empty text as found
    // in every line.
    ASSERT_FALSE(refreshToken.empty());

    // The first client was destroyed with its block, so this one can know the account only from
    // the file.
    auto again = Auth();
    ASSERT_TRUE(again->CurrentUser());
    EXPECT_EQ(again->CurrentUser()->uid, uid);
    EXPECT_EQ(again->CurrentUser()->email, "keeper@example.test");
    const std::string token = Await(harness, again->AccessToken(uid));
    EXPECT_EQ(server.Call("GET", "/v1/accounts/me", nullptr, token).status, 200);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(refreshToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
    EXPECT_EQ(server.Log().find(refreshToken), std::string::npos);
}

// A client closed while a refresh is under way takes every request still waiting for it along:
// none is left hanging on a token that can no longer come.
TEST_F(CloudClientTest, ClosingTheClientMidRefreshReleasesTheRequestsWaitingForIt) {
    auto auth = Auth();
    Await(harness, auth->Register("closer@example.test", "secret-pass"));
    const std::string uid = auth->CurrentUser()->uid;
    // Each request frame holds a copy of this pointer, so its use count tells how many frames are
    // still alive; 1 means only the test's own copy is left.
    const auto held = std::make_shared<int>(0);
    // The lambda captures nothing: parameters are copied into the coroutine frame, while captures
    // would stay in the lambda object. If the await throws, the reset is skipped and the copy goes
    // with the frame instead.
    auto request = [](AuthClient& client, std::string id,
                      std::shared_ptr<int> keep) -> engine::async::Task<> {
        co_await client.AccessToken(std::move(id), true);
        keep.reset();
    };
    // The first starts the refresh, the second waits for it.
    engine::async::Task<> refreshing = request(*auth, uid, held);
    engine::async::Task<> waiting = request(*auth, uid, held);
    // No frame has run yet, so both requests are still open when the client is closed; otherwise
    // the test would prove nothing.
    ASSERT_FALSE(waiting.IsCompleted());
    auth.reset();
    RunUntil(harness, [&] { return held.use_count() == 1; });
    EXPECT_EQ(held.use_count(), 1) << "a request frame outlived its client";
}

// The server rotated the refresh token but the game was closed before its answer was taken: the
// player is still signed in at the next start, with the token the device kept.
TEST_F(CloudClientTest, AQuitMidRefreshKeepsThePlayerSignedIn) {
    std::string uid;
    {
        auto auth = Auth();
        Await(harness, auth->Register("quitter@example.test", "secret-pass"));
        uid = auth->CurrentUser()->uid;
        // Counts the token refreshes the server has answered with 200, searching on from one past
        // the last hit.
        auto count = [this] {
            const std::string log = server.Log();
            size_t n = 0;
            for (size_t at = log.find("POST /v1/accounts/token 200"); at != std::string::npos;
                 at = log.find("POST /v1/accounts/token 200", at + 1)) {
                ++n;
            }
            return n;
        };
        engine::async::Task<std::string> refresh = auth->AccessToken(uid, true);
        // No frame runs, so the answer is never taken on the main thread.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // RunUntil would not do here, because its frames would let the client take the answer.
        while (count() == 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Exactly one: the server has rotated the token once, and registering did not go through
        // this endpoint.
        ASSERT_EQ(count(), 1u);
        EXPECT_FALSE(refresh.IsCompleted());
    }
    auto again = Auth();
    ASSERT_TRUE(again->CurrentUser());
    const std::string token = Await(harness, again->AccessToken(uid));
    EXPECT_EQ(server.Call("GET", "/v1/accounts/me", nullptr, token).status, 200);
    EXPECT_TRUE(again->CurrentUser()) << "signed out at the next start";
}

// Analytics made while one account was signed in reach the server under that account, also after it
// signed out and another signed in; what nobody made stays nobody's.
TEST_F(CloudClientTest, AnalyticsReachTheServerUnderTheAccountThatMadeThem) {
    auto auth = Auth();
    // Declared before the analytics client, which holds on to it, so that it is destroyed later.
    engine::platform::MemoryKeyValueStore device;
    engine::net::AnalyticsClient analytics({server.Url(), 60.0, 200}, device);
    // The first callback names the account at this moment, empty when nobody is signed in. The
    // second is asked by uid, so it can be called for an account that has signed out since.
    analytics.UseAccounts(
        {[&] { return auth->CurrentUser() ? auth->CurrentUser()->uid : std::string(); },
         [&](std::string uid, bool refresh) { return auth->AccessToken(std::move(uid), refresh); }});
    Await(harness, auth->Register("first@example.test", "secret-pass"));
    const std::string first = auth->CurrentUser()->uid;
    analytics.LogEvent("ByFirst", {});
    auth->SignOut();
    Await(harness, auth->Register("second@example.test", "secret-pass"));
    const std::string second = auth->CurrentUser()->uid;
    analytics.LogEvent("BySecond", {});
    auth->SignOut();
    analytics.LogEvent("ByNobody", {});
    // Nobody is signed in any more, so the owner of each event must have been fixed when it was
    // logged.
    analytics.Flush();
    RunUntil(harness, [&] { return analytics.QueuedEvents() == 0 && !analytics.Sending(); });
    ASSERT_EQ(analytics.QueuedEvents(), 0u) << server.Log();

    const std::string printed = server.DataDir() + "/events.txt";
    ASSERT_EQ(servertest::RunToEnd(
                  {BRISTLE_SERVER_EXE, "events", "--data", server.DataDir(), "--since", "1h"}, printed),
              0);
    std::ifstream lines(printed);
    std::map<std::string, std::string> owners;
    // The server prints one JSON object a line. Keying by name checks the owner of each event, not
    // how often it arrived; comparing whole maps also catches an event nobody expected.
    for (std::string line; std::getline(lines, line);) {
        const json event = json::parse(line);
        owners[event["name"]] = event["uid"];
    }
    EXPECT_EQ(owners, (std::map<std::string, std::string>{
                          {"ByFirst", first}, {"BySecond", second}, {"ByNobody", ""}}));
}

// Writes made with the server down are kept through a restart of the game and reach the server
// once each, in the order they were made, when it is back.
TEST_F(CloudClientTest, OfflineWritesSurviveARestartAndArriveOnceInOrder) {
    std::string uid;
    std::string root;
    {
        auto auth = Auth();
        Await(harness, auth->Register("offline@example.test", "secret-pass"));
        uid = auth->CurrentUser()->uid;
        root = "userSaves/" + uid;
        auto database = Database(*auth);
        database->KeepSynced(root);
        database->Set(
            root, {{"tries", {{"count", 15}}}, {"worldSaves", {{{"levelSaves", {{{"normalStars", 0}}}}}}}});
        // The first tree must be on the server before it stops, so that the four later writes are
        // the only ones pending.
        RunUntil(harness, [&] { return database->PendingWrites() == 0; });
        ASSERT_EQ(database->PendingWrites(), 0u);

        server.Stop();
        // The same leaf is written twice, 1 and then 3, with another write between them. Both stay
        // in the queue, which is why four writes are pending and not three.
        database->Set(root + "/worldSaves/0/levelSaves/0/normalStars", 1);
        database->Set(root + "/worldSaves/0/levelSaves/1", {{"normalAvailable", true}});
        database->Set(root + "/worldSaves/0/levelSaves/0/normalStars", 3);
        database->Delete(root + "/tries/count");
        // Half a second of frames leaves room for failed tries at the fixture's 0.05 to 0.2 second
        // backoff; none of them may drop a write.
        harness.RunFor(0.5);
        EXPECT_EQ(database->PendingWrites(), 4u);
        // Offline, the device's copy answers, with its own writes in it.
        const TreeDatabase::Snapshot offline = Await(harness, database->Get(root));
        EXPECT_TRUE(offline.fromCache);
        EXPECT_EQ(TreeJson::Get(offline.value, TreeJson::Split("worldSaves/0/levelSaves/0/normalStars")), 3);
    }

    int64_t versionBefore = 0;
    server.Start();
    // Signs in directly, past the clients, so that the server's tree can be read while no database
    // is there to send anything.
    std::string token = server
                            .Call("POST", "/v1/accounts/signin",
                                  {{"credential",
                                    {{"providerId", "password"},
                                     {"email", "offline@example.test"},
                                     {"password", "secret-pass"}}}})
                            .body["accessToken"];
    const json serverBefore = server.Tree(root, token, &versionBefore);
    EXPECT_EQ(TreeJson::Get(serverBefore, TreeJson::Split("worldSaves/0/levelSaves/0/normalStars")), 0);

    auto auth = Auth();
    auto database = Database(*auth);
    std::vector<std::string> sent;
    // Subscribed before any frame runs, so the first write sent is not missed. Opening the
    // database over the same file is enough to resume sending.
    database->WriteSent.Subscribe([&](const std::string& path) { sent.push_back(path); });
    RunUntil(harness, [&] { return database->PendingWrites() == 0; });
    EXPECT_EQ(database->PendingWrites(), 0u);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        root + "/worldSaves/0/levelSaves/0/normalStars", root + "/worldSaves/0/levelSaves/1",
                        root + "/worldSaves/0/levelSaves/0/normalStars", root + "/tries/count"}));
    int64_t versionAfter = 0;
    const json serverAfter = server.Tree(root, token, &versionAfter);
    // The version rises by one for each write, so a write sent twice would show here even where
    // the tree came out the same.
    EXPECT_EQ(versionAfter, versionBefore + 4);
    // Deleting tries/count took the last child of tries, so tries is gone too. Index 1 followed
    // index 0, so levelSaves is still a list.
    EXPECT_EQ(serverAfter,
              (json{{"worldSaves", {{{"levelSaves", {{{"normalStars", 3}}, {{"normalAvailable", true}}}}}}}}))
        << serverAfter.dump();
}

// A read that cannot reach the server and has no copy on the device fails; it never answers "no node".
TEST_F(CloudClientTest, AnUnreachableReadWithoutACopyFails) {
    auto auth = Auth();
    Await(harness, auth->Register("nocopy@example.test", "secret-pass"));
    const std::string root = "userSaves/" + auth->CurrentUser()->uid;
    // Nothing was read, written or kept in sync under this root, so the device has no copy to fall
    // back on.
    auto database = Database(*auth);
    server.Stop();
    auto read = database->Get(root);
    RunUntil(harness, [&] { return read.IsCompleted(); });
    ASSERT_TRUE(read.IsFaulted());
    // Result() throws the stored error. Any other type than CloudError passes this handler and
    // fails the test.
    try {
        read.Result();
    } catch (const engine::net::CloudError& error) {
        EXPECT_TRUE(error.Unreachable()) << error.what();
    }
}

} // namespace
