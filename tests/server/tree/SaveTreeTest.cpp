// The save tree through the HTTP API, on each backend: the game's own paths and writes, the access
// rules and limits (each refusal leaves the tree as it was), and the long poll.
#include "support/TestServer.h"

#include <future>
#include <gmock/gmock.h>

using nlohmann::json;
using servertest::Backend;
using servertest::TestServer;

namespace {

// A save as the game writes it: two worlds, three levels each.
json GameSave() {
    // The spelling of the keys matters: a later test writes to "challangeStars" by path, so a key
    // changed here must change in that path and in the expected value too.
    json level = {
        {"normalAvailable", true}, {"normalStars", 0}, {"challangeAvailable", false}, {"challangeStars", 0}};
    // The inner braces become a JSON array, since their elements are objects and not key-value
    // pairs; the paths rely on this when they address worlds and levels by index.
    json world = {{"levelSaves", {level, level, level}}};
    return {
        {"worldSaves", {world, world}},
        {"tutorials",
         {{"tutorialLevelPassed", true}, {"menuTutorialPassed", false}, {"firstLevelTutorialPassed", false}}},
        {"tries", {{"count", 15}, {"timeUntilTryRestor", 0.0}, {"freeRestorsLeft", 3}}},
        {"analytics", {{"playTime", 12.5}, {"triesUsed", 2}}},
        {"exitTime", 134117280000000000LL}};
}

// GoogleTest builds the fixture anew for each test, so each starts with its own server, one new
// account and an empty save. The members depend on each other in declaration order: the account
// needs the running server, and the node path needs the account's uid.
class SaveTreeTest : public ::testing::TestWithParam<Backend> {
protected:
    // The quota is 64 KiB so that a small body can exceed it: the 70 KiB value in the refusal
    // cases runs into this limit, while the game's save fits.
    TestServer server{GetParam(),
                      [](server::ServerConfig& config) { config.Limits.MaxAccountBytes = 64 * 1024; }};
    servertest::Session pig = server.Register(servertest::UniqueEmail("tree"));
    std::string node = "/v1/tree/userSaves/" + pig.Uid;

    // The path is appended to the account's node as written, so "" reads the whole save and
    // "/tries" one child; special characters must already be percent-encoded.
    servertest::Reply Get(const std::string& path) {
        return server.Call("GET", node + path, "", pig.AccessToken);
    }
    // The body is JSON text, not a plain value: a string needs its own quotes, as in "\"pig\"",
    // while 3 and true stand as they are.
    servertest::Reply Put(const std::string& path, const std::string& body) {
        return server.Call("PUT", node + path, body, pig.AccessToken);
    }
};

// The version counts the writes, so the order and number of writes here decide the versions
// expected. The last check expects 8, and a write added or removed in between changes it.
TEST_P(SaveTreeTest, TheGamesWritesLandAtTheirPaths) {
    // A node never written answers 200 with exists false and version 0, so a new player's empty
    // save is not an error.
    auto empty = Get("");
    EXPECT_EQ(empty.Status, 200);
    EXPECT_FALSE(empty.Body["exists"]);
    EXPECT_EQ(empty.Body["version"], 0);

    // The rest builds on this save, so a failure here ends the test instead of causing a row of
    // misleading ones.
    ASSERT_EQ(Put("", GameSave().dump()).Body["version"], 1);
    // SetChallengeLevelStars(0, 2, 3) touches that one value.
    auto star = Put("/worldSaves/0/levelSaves/2/challangeStars", "3");
    EXPECT_EQ(star.Body["version"], 2);
    EXPECT_EQ(star.Header("X-Tree-Version"), "2");
    // The expected tree is the original save with one value changed; comparing the whole tree also
    // shows that the neighbouring levels and worlds were left alone.
    json expected = GameSave();
    expected["worldSaves"][0]["levelSaves"][2]["challangeStars"] = 3;
    EXPECT_EQ(Get("").Body["value"], expected);

    // Single values keep their types: 64-bit integers, floats, booleans.
    Put("/exitTime", "134117290000000001");
    Put("/tries/timeUntilTryRestor", "299.5");
    Put("/tutorials/menuTutorialPassed", "true");
    // This number is above 2^53 and odd, so a double cannot hold it: a server that passed it
    // through floating point would lose the final 1.
    EXPECT_EQ(Get("/exitTime").Body["value"].get<int64_t>(), 134117290000000001LL);
    EXPECT_TRUE(Get("/tries/timeUntilTryRestor").Body["value"].is_number_float());
    EXPECT_EQ(Get("/tutorials").Body["value"]["menuTutorialPassed"], true);

    // AddWorld writes the next index; the list reads back as a list.
    json world = {{"levelSaves", {{{"normalAvailable", true}, {"normalStars", 0}}}}};
    Put("/worldSaves/2", world.dump());
    auto worlds = Get("/worldSaves").Body["value"];
    // The size and index checks below need a list, so the test stops here if the children came
    // back as an object.
    ASSERT_TRUE(worlds.is_array());
    EXPECT_EQ(worlds.size(), 3u);
    EXPECT_EQ(worlds[2], world);

    // A missing child reads as not existing; exitTime gone is what GetExitTime falls back on.
    EXPECT_FALSE(Get("/worldSaves/7").Body["exists"]);
    EXPECT_EQ(server.Call("DELETE", node + "/exitTime", "", pig.AccessToken).Status, 200);
    EXPECT_FALSE(Get("/exitTime").Body["exists"]);

    // ClearSaves deletes the node.
    EXPECT_EQ(server.Call("DELETE", node, "", pig.AccessToken).Status, 200);
    auto cleared = Get("");
    EXPECT_FALSE(cleared.Body["exists"]);
    // The eight writes are the whole save, the star, three single values, the added world and two
    // deletions. Deleting the node does not set its version back to 0.
    EXPECT_EQ(cleared.Body["version"], 8);
}

TEST_P(SaveTreeTest, UpdatesReplaceNamedChildrenAndEmptyNodesVanish) {
    Put("/tries", R"({"count": 15, "freeRestorsLeft": 3, "timeUntilTryRestor": 0.0})");
    auto patched =
        server.Call("PATCH", node + "/tries", R"({"count": 14, "freeRestorsLeft": null})", pig.AccessToken);
    EXPECT_EQ(patched.Status, 200);
    // The update gives count a new value, removes freeRestorsLeft because it is null, and keeps
    // timeUntilTryRestor because it is not named; a PUT would have dropped that last one.
    EXPECT_EQ(Get("/tries").Body["value"], (json{{"count", 14}, {"timeUntilTryRestor", 0.0}}));

    // Deleting the last child deletes the parents that are left empty; {} and null store nothing.
    Put("/a/b/c", "1");
    // Removing c empties b, and removing b empties a, so the read of /a finds nothing.
    server.Call("DELETE", node + "/a/b/c", "", pig.AccessToken);
    EXPECT_FALSE(Get("/a").Body["exists"]);
    Put("/d", "{}");
    Put("/e", R"({"f": null, "g": []})");
    EXPECT_FALSE(Get("/d").Body["exists"]);
    EXPECT_FALSE(Get("/e").Body["exists"]);
    // A list with a gap reads back as children by key.
    Put("/list", "[1, 2, 3]");
    server.Call("DELETE", node + "/list/1", "", pig.AccessToken);
    // With index 1 gone, keys 0 and 2 no longer form an unbroken list, so the answer is an object
    // with the keys "0" and "2", and 3 keeps its old index.
    EXPECT_EQ(Get("/list").Body["value"], (json{{"0", 1}, {"2", 3}}));
    // Unicode keys are fine when encoded in the path.
    EXPECT_EQ(Put("/%E7%8C%AA", "\"pig\"").Status, 200);
    // The path's %E7%8C%AA and these three bytes are the same UTF-8 character, so the key is
    // stored decoded.
    EXPECT_EQ(Get("").Body["value"]["\xe7\x8c\xaa"], "pig");
}

// A snapshot of both accounts is taken, every bad request is sent, and the snapshots must still
// match. The status and the error code are checked as well, since many cases share a status.
TEST_P(SaveTreeTest, RefusedRequestsWriteNothing) {
    Put("", GameSave().dump());
    auto other = server.Register(servertest::UniqueEmail("other"));
    std::string otherNode = "/v1/tree/userSaves/" + other.Uid;
    std::string forged = pig.AccessToken;
    // Choosing between A and B makes sure the character really changes, whatever the token held
    // there.
    forged[forged.size() - 3] = forged[forged.size() - 3] == 'A' ? 'B' : 'A';
    // A token of a server with another signing key.
    TestServer stranger(Backend::Sqlite);
    std::string foreign = stranger.Register(servertest::UniqueEmail("stranger")).AccessToken;

    // Each pass wraps the text so far in one more object: the first gives {"k":1}, the second
    // {"k":{"k":1}}, and so on to 40 levels.
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep = "{\"k\":" + (deep.empty() ? std::string("1") : deep) + "}";
    std::string deepPath;
    for (int i = 0; i < 33; ++i)
        deepPath += "/k";

    struct Case {
        std::string name, method, path, body, token, code;
        int status;
    };
    std::string t = pig.AccessToken;
    // Most bodies are a valid "1", so that the path or the token is what gets refused. The two
    // size cases both answer 413, and the code tells them apart: 300 KiB is too large as a
    // request, 70 KiB passes that check but exceeds the 64 KiB quota.
    std::vector<Case> cases = {
        {"no token", "PUT", node + "/exitTime", "1", "", "unauthenticated", 401},
        {"forged token", "PUT", node + "/exitTime", "1", forged, "unauthenticated", 401},
        {"another server's token", "PUT", node + "/exitTime", "1", foreign, "unauthenticated", 401},
        {"another account's node", "PUT", otherNode + "/exitTime", "1", t, "permission-denied", 403},
        {"the root", "PUT", "/v1/tree/", "{}", t, "permission-denied", 403},
        {"all saves", "PUT", "/v1/tree/userSaves", "{}", t, "permission-denied", 403},
        {"another top node", "PUT", "/v1/tree/leaderboard/" + pig.Uid, "1", t, "permission-denied", 403},
        {"dot dot", "PUT", node + "/../" + other.Uid + "/exitTime", "1", t, "invalid-path", 400},
        {"encoded dot dot", "PUT", node + "/%2E%2E/x", "1", t, "invalid-path", 400},
        {"encoded slash", "PUT", "/v1/tree/userSaves%2F" + other.Uid + "/exitTime", "1", t, "invalid-path",
         400},
        {"encoded backslash", "PUT", node + "/a%5Cb", "1", t, "invalid-path", 400},
        {"empty segment", "PUT", node + "//exitTime", "1", t, "invalid-path", 400},
        {"forbidden key character", "PUT", node + "/a$b", "1", t, "invalid-path", 400},
        {"encoded control character", "PUT", node + "/a%01", "1", t, "invalid-path", 400},
        {"invalid UTF-8 in the path", "PUT", node + "/%FF", "1", t, "invalid-path", 400},
        {"bad escape", "PUT", node + "/%G1", "1", t, "invalid-path", 400},
        {"forbidden key in the body", "PUT", node + "/tries", R"({"a.b": 1})", t, "invalid-key", 400},
        {"forbidden key in an update", "PATCH", node + "/tries", R"({"[x]": 1})", t, "invalid-key", 400},
        {"update with a list", "PATCH", node + "/tries", "[1]", t, "invalid-argument", 400},
        {"invalid JSON", "PUT", node + "/tries", "{\"count\": ", t, "invalid-json", 400},
        {"invalid UTF-8 in the body", "PUT", node + "/name", "\"\xc3\x28\"", t, "invalid-json", 400},
        {"over-deep body", "PUT", node + "/tries", deep, t, "too-deep", 400},
        {"over-deep path", "PUT", node + deepPath, "1", t, "too-deep", 400},
        {"oversized body", "PUT", node + "/big", "\"" + std::string(300 * 1024, 'x') + "\"", t,
         "payload-too-large", 413},
        {"over the account's quota", "PUT", node + "/big", "\"" + std::string(70 * 1024, 'x') + "\"", t,
         "quota-exceeded", 413},
    };
    // The whole answer is kept, version included, so a refused request that still raised the
    // version would show up too.
    auto before = Get("").Body;
    auto otherBefore = server.Call("GET", otherNode, "", other.AccessToken).Body;
    for (const auto& c : cases) {
        auto reply = server.Call(c.method, c.path, c.body, c.token);
        EXPECT_EQ(reply.Status, c.status) << c.name;
        // The case name and the full answer go into the message, since all cases fail on this same
        // line.
        EXPECT_EQ(reply.Body["error"]["code"], c.code) << c.name << ": " << reply.Body.dump();
    }
    EXPECT_EQ(Get("").Body, before);
    EXPECT_EQ(server.Call("GET", otherNode, "", other.AccessToken).Body, otherBefore);
    EXPECT_EQ(server.Call("GET", otherNode, "", t).Status, 403);

    // An expired token is refused as expired.
    server.Clock().AdvanceSeconds(3601);
    // An expired token has its own code, apart from the "unauthenticated" of a forged one. This
    // check comes last because pig's token is of no use once the clock has moved.
    EXPECT_EQ(Put("/exitTime", "1").Body["error"]["code"], "token-expired");
}

TEST_P(SaveTreeTest, LongPollSeesAWriteFromASecondClient) {
    Put("/tries/count", "15");
    auto held = Get("/tries");
    // The version read here is what the poll passes as since, so no write may come between this
    // read and the poll except the second device's.
    int64_t version = held.Body["version"];
    // The same account on a second device.
    auto device = server.SignIn(
        {{"providerId", "password"}, {"email", pig.User["email"]}, {"password", "secret-pass"}});

    // The async policy gives the request its own thread; a deferred one would not start until
    // get(). The client's read timeout of 30 seconds is longer than the 20 second wait, so the
    // server's answer comes before the client gives up.
    auto poll = std::async(std::launch::async, [&] {
        return server.Call("GET", node + "/tries?since=" + std::to_string(version) + "&wait=20", "",
                           pig.AccessToken, 30);
    });
    // The poll holds until the write comes, however long that is.
    EXPECT_EQ(poll.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    ASSERT_EQ(server.Call("PUT", node + "/tries/count", "14", device.AccessToken).Status, 200);
    auto answer = poll.get();
    EXPECT_EQ(answer.Status, 200);
    // Exactly one write separates the two reads, so the version has gone up by one.
    EXPECT_EQ(answer.Body["version"], version + 1);
    EXPECT_EQ(answer.Body["value"]["count"], 14);

    // A client behind answers at once; one that is current hears "not modified" when nothing came.
    EXPECT_EQ(server.Call("GET", node + "/tries?since=0&wait=20", "", pig.AccessToken).Body["value"]["count"],
              14);
    // The client already has the newest version and nobody writes, so the one second wait runs out
    // and the answer is 304.
    auto quiet = server.Call("GET", node + "/tries?since=" + std::to_string(version + 1) + "&wait=1", "",
                             pig.AccessToken);
    EXPECT_EQ(quiet.Status, 304);
    // Polling another account's node is refused like reading it.
    EXPECT_EQ(server.Call("GET", "/v1/tree/userSaves/someone?since=0&wait=1", "", pig.AccessToken).Status,
              403);
}

// Each backend is its own instantiation, so its tests can be picked with a filter on the Sqlite or
// Postgres prefix.
INSTANTIATE_TEST_SUITE_P(Sqlite, SaveTreeTest, ::testing::Values(Backend::Sqlite), servertest::BackendName);
INSTANTIATE_TEST_SUITE_P(Postgres, SaveTreeTest, ::testing::Values(Backend::Postgres),
                         servertest::BackendName);

} // namespace
