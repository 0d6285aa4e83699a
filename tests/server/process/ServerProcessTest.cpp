// The bristle-server program itself: durability under SIGKILL, two instances over one PostgreSQL,
// a clean stop on SIGTERM, and its start-up refusals.
#include "server/core/Crypto.h"
#include "support/PostgresCluster.h"
#include "support/TestProcess.h"
#include "support/TestServer.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

using nlohmann::json;
using servertest::Backend;
using ::testing::HasSubstr;

namespace {

// One running bristle-server process on its own port.
class ServerProcess {
public:
    // Starts the program and polls /health up to 500 times, 10 ms apart, so for about five
    // seconds. It does not throw when the server stays silent, so a test has to assert Healthy()
    // itself. `args` is taken by value, so the insertion below leaves the caller's list as it was
    // and the same list can start a second process.
    ServerProcess(std::vector<std::string> args, std::string log) : _log(std::move(log)) {
        _port = servertest::FreePort();
        // The program path has to come first, because Spawn executes the first element. The
        // caller's own options follow the listen address.
        args.insert(args.begin(), {BRISTLE_SERVER_EXE, "--listen", "127.0.0.1:" + std::to_string(_port)});
        _pid = servertest::Spawn(args, _log);
        for (int i = 0; i < 500 && !Healthy(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Also runs when a failed ASSERT leaves the test early, so no server outlives its test. A
    // process already ended by Stop is skipped.
    ~ServerProcess() {
        if (_pid > 0)
            servertest::KillAndWait(_pid, SIGKILL);
    }
    // Returns the raw wait status, to be read with WIFEXITED and WEXITSTATUS. Call it once at most
    // for each object: afterwards the pid is -1, which tells the destructor that nothing is left
    // to kill, and which kill() itself would take as a broadcast to many processes.
    int Stop(int signal) {
        int status = servertest::KillAndWait(_pid, signal);
        _pid = -1;
        return status;
    }
    bool Healthy() const {
        httplib::Client client("127.0.0.1", _port);
        auto result = client.Get("/health");
        return result && result->status == 200;
    }
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", _port);
        // Longer than the longest poll in these tests (wait=30), so the client does not give up
        // before the server answers.
        client.set_read_timeout(40);
        return client;
    }
    // Sends one request over a fresh connection. A method other than GET or PUT goes out as a
    // POST. When no response arrives, the reply keeps its default values.
    servertest::Reply Call(const std::string& method, const std::string& path, const std::string& body,
                           const std::string& token) const {
        auto client = Client();
        httplib::Headers headers;
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        auto result = method == "GET"   ? client.Get(path.c_str(), headers)
                      : method == "PUT" ? client.Put(path.c_str(), headers, body, "application/json")
                                        : client.Post(path.c_str(), headers, body, "application/json");
        servertest::Reply reply;
        if (result) {
            reply.Status = result->status;
            // With exceptions turned off, a body that is not JSON gives a discarded value instead
            // of ending the test with a throw.
            reply.Body = json::parse(result->body, nullptr, false);
        }
        return reply;
    }
    int Port() const { return _port; }

private:
    std::string _log;
    int _port = 0;
    pid_t _pid = -1;
};

// Gives an empty string when the file cannot be opened, so it can be used freely in failure
// messages.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own folder, which holds both the data and the log, and on PostgreSQL its own
// new database. Since `args` belongs to the fixture, a test can start a second process on the same
// data or add options without touching other tests.
class ServerProcessTest : public ::testing::TestWithParam<Backend> {
protected:
    ServerProcessTest() : dir(servertest::TempDir("bristle-process-")) {
        args = {"--data", dir};
        if (GetParam() == Backend::Postgres) {
            auto* cluster = servertest::PostgresCluster::Shared();
            // Throwing makes a missing cluster a failed test rather than a silently skipped one.
            if (!cluster)
                throw std::runtime_error("no PostgreSQL cluster for the test");
            args.push_back("--postgres");
            args.push_back(cluster->NewDatabase());
        }
    }
    ~ServerProcessTest() override { servertest::RemoveTree(dir); }

    std::string dir;
    std::vector<std::string> args;
    std::string log() const { return dir + "/server.log"; }
};

// Eight writers store numbers until the process is killed, and each notes a number only after its
// 200. After a restart every noted number must be there. A write in flight at the kill may or may
// not have been kept, so it is not checked.
TEST_P(ServerProcessTest, EveryAcknowledgedWriteSurvivesSigkill) {
    std::string uid, token;
    // One list per writer, so the threads append without a lock. The lists are read only after the
    // joins.
    std::vector<std::vector<int>> acknowledged(8);
    {
        ServerProcess server(args, log());
        ASSERT_TRUE(server.Healthy()) << ReadFile(log());
        auto session =
            server.Call("POST", "/v1/accounts/register",
                        json{{"email", "durable@example.com"}, {"password", "secret-pass"}}.dump(), "");
        ASSERT_EQ(session.Status, 200);
        uid = session.Body["uid"];
        token = session.Body["accessToken"];

        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (size_t w = 0; w < acknowledged.size(); ++w) {
            writers.emplace_back([&, w] {
                auto client = server.Client();
                httplib::Headers headers = {{"Authorization", "Bearer " + token}};
                for (int i = 0; !stop; ++i) {
                    // Each write has a path of its own, so no write hides the loss of another:
                    // writer 3 stores 7 at w3/n7.
                    std::string path =
                        "/v1/tree/userSaves/" + uid + "/w" + std::to_string(w) + "/n" + std::to_string(i);
                    auto result = client.Put(path.c_str(), headers, std::to_string(i), "application/json");
                    if (!result)
                        return; // the server is gone
                    if (result->status == 200)
                        acknowledged[w].push_back(i);
                }
            });
        }
        // Gives the writers time to collect acknowledged writes before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // The kill comes before the stop flag, so that it lands while writers are still sending.
        // Setting the flag first would let them finish quietly and the test would prove much less.
        server.Stop(SIGKILL);
        stop = true;
        for (auto& t : writers)
            t.join();
        size_t total = 0;
        for (const auto& a : acknowledged)
            total += a.size();
        // Without an acknowledged write the comparison loop below would pass without checking
        // anything.
        ASSERT_GT(total, 0u);
    }
    // Uses the same folder or database but a new port. The token from the first process must be
    // accepted as well, so the key behind it has to survive the kill.
    ServerProcess restarted(args, log());
    auto saved = restarted.Call("GET", "/v1/tree/userSaves/" + uid, "", token);
    ASSERT_EQ(saved.Status, 200);
    // This is a mutable copy, so looking up a lost write yields null, which differs from the
    // number and fails the check with its writer and index.
    auto value = saved.Body["value"];
    for (size_t w = 0; w < acknowledged.size(); ++w)
        for (int i : acknowledged[w])
            EXPECT_EQ(value["w" + std::to_string(w)]["n" + std::to_string(i)], i)
                << "writer " << w << " write " << i;
}

TEST_P(ServerProcessTest, SigtermAnswersWaitingPollsAndExitsCleanly) {
    ServerProcess server(args, log());
    ASSERT_TRUE(server.Healthy());
    auto session = server.Call("POST", "/v1/accounts/register",
                               json{{"email", "calm@example.com"}, {"password", "secret-pass"}}.dump(), "");
    std::string uid = session.Body["uid"], token = session.Body["accessToken"];
    // Stores something first, so that the poll below has a version to wait beyond.
    ASSERT_EQ(server.Call("PUT", "/v1/tree/userSaves/" + uid + "/exitTime", "5", token).Status, 200);
    // The poll runs on its own thread because it blocks: it asks for changes after version 1 and
    // is willing to wait 30 seconds.
    auto poll = std::async(std::launch::async, [&] {
        return server.Call("GET", "/v1/tree/userSaves/" + uid + "?since=1&wait=30", "", token);
    });
    // Lets the poll reach the server before the signal; a poll sent after it would find no server
    // to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = server.Stop(SIGTERM);
    // WIFEXITED rules out death by the signal itself: the program has to handle SIGTERM and return
    // 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A 304 shows that the waiting request got a real "nothing new" answer during shutdown; a
    // dropped connection would leave the default status.
    EXPECT_EQ(poll.get().Status, 304);

    // One line per request, and no secret in any of them.
    std::string text = ReadFile(log());
    EXPECT_THAT(text, HasSubstr("POST /v1/accounts/register 200"));
    EXPECT_THAT(text, HasSubstr("PUT /v1/tree/userSaves/" + uid + "/exitTime 200"));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("secret-pass")));
    // Searches for the token from its last dot on, so "aaa.bbb.ccc" is looked up as ".ccc". A log
    // line that holds just the tail of the token is caught as well.
    EXPECT_THAT(text, ::testing::Not(HasSubstr(token.substr(token.rfind('.')))));
    EXPECT_THAT(text, ::testing::Not(HasSubstr(session.Body["refreshToken"].get<std::string>())));
}

TEST_P(ServerProcessTest, AScriptedPlayerSignsInLinksAndKeepsItsSave) {
    // Changes only this test's copy of the options, as GoogleTest builds a new fixture for each
    // test.
    args.push_back("--dev-issuer");
    ServerProcess server(args, log());
    ASSERT_TRUE(server.Healthy()) << ReadFile(log());
    // Asks the server's development issuer for an identity token, so the sign-in runs without
    // contacting Google or Apple.
    auto idToken = [&](const std::string& provider, json request) {
        return server.Call("POST", "/dev/issuer/" + provider + "/token", request.dump(), "").Body["idToken"];
    };
    auto registered =
        server.Call("POST", "/v1/accounts/register",
                    json{{"email", "someone@example.com"}, {"password", "secret-pass"}}.dump(), "");
    ASSERT_EQ(registered.Status, 200);

    auto google = server.Call(
        "POST", "/v1/accounts/signin",
        json{{"credential",
              {{"providerId", "google.com"}, {"idToken", idToken("google", {{"identity", "player"}})}}}}
            .dump(),
        "");
    ASSERT_EQ(google.Status, 200) << google.Body.dump();
    std::string uid = google.Body["uid"], token = google.Body["accessToken"];
    // The token carries the SHA-256 of this value while the credential carries the value itself,
    // so the server can hash the one and compare it with the other.
    std::string rawNonce = "f3Q9xLm2pA7sK1vB8nR4tY6wZ0cE5uH9";
    json apple = {{"providerId", "apple.com"},
                  {"idToken", idToken("apple", {{"identity", "player"},
                                                {"nonce", server::Crypto::Sha256Hex(rawNonce)}})},
                  {"rawNonce", rawNonce}};
    // Linking is done with the access token from the Google sign-in, which names the account that
    // gains the Apple credential.
    auto linked = server.Call("POST", "/v1/accounts/link", json{{"credential", apple}}.dump(), token);
    ASSERT_EQ(linked.Status, 200) << linked.Body.dump();
    EXPECT_EQ(linked.Body["user"]["providers"].size(), 3u);

    std::string node = "/v1/tree/userSaves/" + uid;
    ASSERT_EQ(
        server.Call("PUT", node, json{{"tries", {{"count", 15}}}, {"exitTime", 1}}.dump(), token).Status,
        200);
    // Writes a single leaf below the saved node. Reading the whole node afterwards must show 14 in
    // place of 15.
    ASSERT_EQ(server.Call("PUT", node + "/tries/count", "14", token).Status, 200);
    EXPECT_EQ(server.Call("GET", node, "", token).Body["value"]["tries"]["count"], 14);
    // The e-mail account registered above is a different one, so this player's token must not open
    // its save.
    EXPECT_EQ(server.Call("GET", "/v1/tree/userSaves/" + registered.Body["uid"].get<std::string>(), "", token)
                  .Status,
              403);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ServerProcessTest, ::testing::Values(Backend::Sqlite),
                         servertest::BackendName);
INSTANTIATE_TEST_SUITE_P(Postgres, ServerProcessTest, ::testing::Values(Backend::Postgres),
                         servertest::BackendName);

// Runs on PostgreSQL alone, since the two processes share their data through one database.
class TwoInstancesTest : public ::testing::TestWithParam<Backend> {};

TEST_P(TwoInstancesTest, AWriteThroughOneIsReadAndPolledThroughTheOther) {
    auto* cluster = servertest::PostgresCluster::Shared();
    ASSERT_NE(cluster, nullptr);
    std::string dir = servertest::TempDir("bristle-two-");
    // Both instances get the same database and the same key file, so a token issued by `a` is
    // accepted by `b`. The constructor of `a` waits for its health check before `b` starts, which
    // keeps the two from setting up the new database and key at the same moment.
    std::vector<std::string> args = {"--postgres", cluster->NewDatabase(), "--token-key",
                                     dir + "/shared-key"};
    ServerProcess a(args, dir + "/a.log");
    ServerProcess b(args, dir + "/b.log");
    ASSERT_TRUE(a.Healthy() && b.Healthy()) << ReadFile(dir + "/a.log") << ReadFile(dir + "/b.log");

    auto session = a.Call("POST", "/v1/accounts/register",
                          json{{"email", "twice@example.com"}, {"password", "secret-pass"}}.dump(), "");
    ASSERT_EQ(session.Status, 200);
    std::string uid = session.Body["uid"], token = session.Body["accessToken"];
    std::string node = "/v1/tree/userSaves/" + uid;
    ASSERT_EQ(a.Call("PUT", node + "/tries/count", "15", token).Status, 200);
    // Reads through the instance that did not take the write, so an answer held only in the memory
    // of `a` would not be enough.
    auto read = b.Call("GET", node + "/tries/count", "", token);
    EXPECT_EQ(read.Status, 200);
    EXPECT_EQ(read.Body["value"], 15);

    auto poll =
        std::async(std::launch::async, [&] { return b.Call("GET", node + "?since=1&wait=20", "", token); });
    // The poll must still be open after 300 ms. Otherwise the answer below could be the older
    // write and would say nothing about waking up.
    EXPECT_EQ(poll.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // Written through `a` while `b` holds the poll, so the change has to cross from one process to
    // the other.
    ASSERT_EQ(a.Call("PUT", node + "/tries/count", "14", token).Status, 200);
    auto answer = poll.get();
    EXPECT_EQ(answer.Status, 200);
    // The answer must carry the new value 14, not the 15 stored before the poll began.
    EXPECT_EQ(answer.Body["value"]["tries"]["count"], 14);
    servertest::RemoveTree(dir);
}

INSTANTIATE_TEST_SUITE_P(Postgres, TwoInstancesTest, ::testing::Values(Backend::Postgres),
                         servertest::BackendName);

TEST(ServerStartTest, MakesItsKeyAndRefusesTheDevIssuerOffLoopback) {
    std::string dir = servertest::TempDir("bristle-start-");
    {
        // The block ends this server before the next one is started on the same data folder.
        ServerProcess server({"--data", dir + "/data"}, dir + "/log");
        ASSERT_TRUE(server.Healthy());
        struct stat info {};
        ASSERT_EQ(stat((dir + "/data/token-key").c_str(), &info), 0);
        // The mask drops the file type bits from st_mode. 0600 means that only the owner can read
        // or write the key.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(ReadFile(dir + "/data/token-key").size(), 65u);
    }
    int port = servertest::FreePort();
    int status = servertest::RunToEnd({BRISTLE_SERVER_EXE, "--data", dir + "/data", "--dev-issuer",
                                       "--listen", "0.0.0.0:" + std::to_string(port)},
                                      dir + "/refused.log");
    EXPECT_NE(status, 0);
    // A non-zero status alone could come from an unrelated failure, such as a port in use; the
    // message ties it to the right reason.
    EXPECT_THAT(ReadFile(dir + "/refused.log"), HasSubstr("loopback"));
    servertest::RemoveTree(dir);
}

TEST(ServerStartTest, ServesHttpsWithAConfiguredCertificate) {
    std::string dir = servertest::TempDir("bristle-tls-");
    // Makes a self-signed certificate valid for one day. -nodes leaves the key without a
    // passphrase, so the server can load it unattended. The openssl program must be on the PATH.
    int made = servertest::RunToEnd({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                     "/CN=localhost", "-days", "1", "-keyout", dir + "/key.pem", "-out",
                                     dir + "/cert.pem"},
                                    dir + "/openssl.log");
    ASSERT_EQ(made, 0) << ReadFile(dir + "/openssl.log");
    int port = servertest::FreePort();
    // Spawned directly because the ServerProcess helper checks health over plain HTTP.
    pid_t pid = servertest::Spawn({BRISTLE_SERVER_EXE, "--data", dir + "/data", "--listen",
                                   "127.0.0.1:" + std::to_string(port), "--tls-cert", dir + "/cert.pem",
                                   "--tls-key", dir + "/key.pem"},
                                  dir + "/log");
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    httplib::Result health(nullptr, httplib::Error::Unknown);
    // The assignment inside the condition ends the loop at the first response of any status, which
    // is why the status is checked separately below.
    for (int i = 0; i < 500 && !(health = client.Get("/health")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(health) << ReadFile(dir + "/log");
    EXPECT_EQ(health->status, 200);
    // Plain HTTP gets no answer from the HTTPS port.
    httplib::Client plain("127.0.0.1", port);
    auto refused = plain.Get("/health");
    // Accepts either no response at all or an error status, as long as /health does not succeed
    // without TLS.
    EXPECT_TRUE(!refused || refused->status != 200);
    int status = servertest::KillAndWait(pid, SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    servertest::RemoveTree(dir);
}

} // namespace
