// The analytics and crash intake, on each backend: typed events, user properties and crash reports
// stored with the account or the install id, and whole batches refused for one bad item.
#include "server/store/Store.h"
#include "support/TestProcess.h"
#include "support/TestServer.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

using nlohmann::json;
using servertest::Backend;
using servertest::TestServer;
using ::testing::HasSubstr;

namespace {

// Posts batches to the intake endpoint over HTTP and then looks at what was kept through a second
// Store, opened on the same configuration as the server. Reading the store directly shows what was
// really saved, not just what the reply claims. The parameterized tests run once per backend and
// cover accepted batches and refused ones. A separate test at the end runs the server executable's
// events command against a live server's data directory and parses what it prints.
class AnalyticsIntakeTest : public ::testing::TestWithParam<Backend> {
protected:
    TestServer server{GetParam()};
    // Declared after the server because it needs that server's configuration, and so destroyed
    // before it. The member called server does not hide the namespace here, since a name before
    // "::" is looked up only among namespaces and types.
    std::unique_ptr<server::Store> store = server::BristleServer::OpenStore(server.Config());
    ~AnalyticsIntakeTest() override { store->Backend().Close(); }

    // Each parameter value is wrapped in an object whose single key names its type, such as
    // {"int": 1}. The refusal cases below break this shape on purpose.
    json PassedLevel() {
        return {{"name", "PassedLevel"},
                {"time", 1766590000123LL},
                {"params",
                 {{"WorldAndLevelNumber", {{"text", "1_3_e"}}},
                  {"LevelTime", {{"float", 41.5}}},
                  {"DeathsCount", {{"int", 1}}},
                  {"StarsCount", {{"int", 2}}}}}};
    }
};

TEST_P(AnalyticsIntakeTest, BatchesAreStoredWithTheAccountOrTheInstall) {
    auto pig = server.Register(servertest::UniqueEmail("stats"));
    json signedIn = {{"installId", "install-0001"},
                     {"events", {PassedLevel()}},
                     {"userProperties", {{"GoogleLinked", "False"}, {"MusicVolume", "0.8"}}},
                     {"crashes",
                      {{{"time", 1766590000456LL},
                        {"message", "null reference"},
                        {"stackTrace", "at Pig.Update"},
                        {"fatal", true},
                        {"context", {{"scene", "World1"}}}}}}};
    auto reply = server.CallJson("POST", "/v1/analytics/batch", signedIn, pig.AccessToken);
    ASSERT_EQ(reply.Status, 200) << reply.Body.dump();
    EXPECT_EQ(reply.Body["accepted"], (json{{"events", 1}, {"crashes", 1}, {"userProperties", 2}}));
    json anonymous = {
        {"installId", "install-0002"},
        {"events", {{{"name", "ShopOpened"}, {"params", {{"ShopOpenedSource", {{"text", "Game"}}}}}}}}};
    ASSERT_EQ(server.CallJson("POST", "/v1/analytics/batch", anonymous).Status, 200);

    // An empty name means no filter: both events come back although their names differ, the
    // signed-in one first.
    auto events = store->EventsSince(0, "");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Uid, pig.Uid);
    EXPECT_EQ(events[0].InstallId, "install-0001");
    EXPECT_EQ(events[0].ClientTime, 1766590000123LL);
    // Params is stored as JSON text, so it is parsed before comparing and formatting makes no
    // difference.
    EXPECT_EQ(json::parse(events[0].Params), PassedLevel()["params"]);
    EXPECT_EQ(events[1].Uid, "");
    EXPECT_EQ(events[1].Name, "ShopOpened");
    EXPECT_EQ(store->EventsSince(0, "ShopOpened").size(), 1u);
    // The lower bound is one millisecond past the server's clock, which leaves out both events.
    EXPECT_TRUE(store->EventsSince(server.Clock().NowMillis() + 1, "").empty());
    auto crashes = store->CrashesSince(0);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(crashes[0].Fatal);
    EXPECT_EQ(crashes[0].StackTrace, "at Pig.Update");
}

TEST_P(AnalyticsIntakeTest, OneBadItemRefusesTheWholeBatch) {
    // Keeps the valid name and time and swaps only the parameters, so a refusal can come only from
    // them.
    auto event = [&](json params) {
        json e = PassedLevel();
        e["params"] = std::move(params);
        return e;
    };
    // Builds P0 to P25, which is 26 parameters and one over the limit of 25 that the message must
    // mention.
    json tooMany = json::object();
    for (int i = 0; i < 26; ++i)
        tooMany["P" + std::to_string(i)] = {{"int", i}};
    struct Case {
        std::string name;
        json batch;
        std::string message;
    };
    // Each message fragment pins down which check refused the batch, as the status is 400 for all
    // of them. The unsupported type case puts a valid event before the bad one, so keeping the
    // good half would show up in the final count. The long text is 101 characters against a limit
    // of 100, and the long property 40 against 36.
    std::vector<Case> cases = {
        {"no install id when signed out", {{"events", {PassedLevel()}}}, "installId"},
        {"short install id", {{"installId", "abc"}, {"events", {PassedLevel()}}}, "installId"},
        {"unsupported parameter type",
         {{"installId", "install-0003"}, {"events", {PassedLevel(), event({{"Flag", {{"bool", true}}}})}}},
         "does not support the parameter type"},
        {"untyped parameter",
         {{"installId", "install-0003"}, {"events", {event({{"Stars", 2}})}}},
         "events[0]"},
        {"text where an int belongs",
         {{"installId", "install-0003"}, {"events", {event({{"Stars", {{"int", "2"}}}})}}},
         "int"},
        {"too many parameters", {{"installId", "install-0003"}, {"events", {event(tooMany)}}}, "25"},
        {"bad event name", {{"installId", "install-0003"}, {"events", {{{"name", "9lives"}}}}}, "event name"},
        {"long text",
         {{"installId", "install-0003"}, {"events", {event({{"T", {{"text", std::string(101, 'x')}}}})}}},
         "100"},
        {"crash without message",
         {{"installId", "install-0003"}, {"crashes", {{{"fatal", true}}}}},
         "message"},
        {"long property",
         {{"installId", "install-0003"}, {"userProperties", {{"MusicVolume", std::string(40, '1')}}}},
         "36"},
    };
    for (const auto& c : cases) {
        auto reply = server.CallJson("POST", "/v1/analytics/batch", c.batch);
        EXPECT_EQ(reply.Status, 400) << c.name;
        EXPECT_THAT(reply.Body["error"]["message"].get<std::string>(), HasSubstr(c.message)) << c.name;
    }
    // A token that does not check out is refused rather than filed as anonymous.
    auto forged =
        server.CallJson("POST", "/v1/analytics/batch", {{"installId", "install-0003"}}, "not-a-token");
    EXPECT_EQ(forged.Status, 401);
    // Checked once after all the cases, so a single row left by any refused batch fails the test.
    // It relies on the store being empty when the test starts.
    EXPECT_TRUE(store->EventsSince(0, "").empty());
    EXPECT_TRUE(store->CrashesSince(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, AnalyticsIntakeTest, ::testing::Values(Backend::Sqlite),
                         servertest::BackendName);
INSTANTIATE_TEST_SUITE_P(Postgres, AnalyticsIntakeTest, ::testing::Values(Backend::Postgres),
                         servertest::BackendName);

// Uses no fixture and runs on SQLite alone, since the command is pointed at a data directory.
TEST(AnalyticsQueryTest, TheEventsCommandPrintsOneJsonLineEach) {
    std::string printed;
    std::string dir;
    {
        TestServer server(Backend::Sqlite);
        dir = server.Config().DataDir;
        json batch = {
            {"installId", "install-0004"},
            {"events",
             {{{"name", "ShopOpened"}, {"params", {{"ShopOpenedSource", {{"text", "MainMenu"}}}}}}}}};
        ASSERT_EQ(server.CallJson("POST", "/v1/analytics/batch", batch).Status, 200);
        std::string out = dir + "/events.out";
        // The command runs as its own process while the server is still up, with its output sent
        // to a file. The file is read inside the block, before the server goes away.
        ASSERT_EQ(servertest::RunToEnd({BRISTLE_SERVER_EXE, "events", "--data", dir, "--since", "1h"}, out),
                  0);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        printed = text.str();
    }
    // Takes the first line only. If there were no newline, substr would return the whole text and
    // the parse would still work.
    auto line = json::parse(printed.substr(0, printed.find('\n')));
    EXPECT_EQ(line["name"], "ShopOpened");
    EXPECT_EQ(line["installId"], "install-0004");
    EXPECT_EQ(line["params"]["ShopOpenedSource"]["text"], "MainMenu");
}

} // namespace
