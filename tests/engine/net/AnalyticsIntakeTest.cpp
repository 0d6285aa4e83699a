/*
 * Tests the analytics client end to end with the real server program. Events are logged while
 * nothing listens on the chosen port, then the server is started there and a second client on the
 * same store delivers them. Once the server has been stopped, its own command-line query prints
 * the stored events, and the text is searched for each of them.
 */
#include "engine/net/AnalyticsClient.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "support/TestProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sstream>
#include <thread>

using engine::net::AnalyticsClient;

namespace {

void RunUntil(engine::testing::Harness& harness, const std::function<bool()>& done) {
    // At most 5000 rounds of at least a millisecond each; running out is not reported here, so
    // callers check the outcome themselves.
    for (int i = 0; i < 5000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.RunFrames(1);
    }
}

bool Healthy(int port) {
    httplib::Client client("127.0.0.1", port);
    const auto answer = client.Get("/health");
    // The result is empty when no connection could be made, so it is tested before the status is
    // read.
    return answer && answer->status == 200;
}

// The game's analytics, written while the server is not running, reach the real server once it is,
// each event once, and the server's own query lists them.
TEST(AnalyticsIntakeTest, EventsLoggedOfflineReachTheServerOnceItRuns) {
    const std::string data = servertest::TempDir("analytics-intake");
    // The port is picked before the server exists, because the offline client needs the same
    // address the server will later listen on.
    const int port = servertest::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    engine::testing::Harness harness;
    engine::platform::MemoryKeyValueStore device;
    {
        AnalyticsClient offline({url, 0.05, 200}, device);
        offline.LogEvent("PassedLevel",
                         {{"WorldAndLevelNumber", std::string("1_3_e")}, {"StarsCount", int64_t{2}}});
        offline.LogEvent("ShopOpened", {{"ShopOpenedSource", std::string("Game")}});
        // Leaves time for attempts that fail, after which both events must still be queued.
        RunUntil(harness, [&] { return harness.ElapsedSeconds() > 0.5; });
        EXPECT_EQ(offline.QueuedEvents(), 2u);
    }

    const pid_t server = servertest::Spawn(
        {BRISTLE_SERVER_EXE, "--data", data, "--listen", "127.0.0.1:" + std::to_string(port)},
        data + "/server.log");
    // Starting takes a while, so the health check is repeated up to 200 times with 25 ms pauses,
    // about five seconds plus the time of the requests.
    for (int i = 0; i < 200 && !Healthy(port); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(Healthy(port));

    AnalyticsClient online({url, 0.05, 200}, device);
    RunUntil(harness, [&] { return online.QueuedEvents() == 0 && !online.Sending(); });
    // Keeps running after the queue is empty, so that a second delivery would show up in the
    // counts below.
    harness.RunFor(0.5);
    // The server is ended before its data directory is queried and its log is read.
    servertest::KillAndWait(server, SIGTERM);
    // A failed delivery is explained by the server's side, so its log goes into the message. The
    // failure is not fatal, and the query below still runs.
    if (online.QueuedEvents() != 0) {
        std::ifstream log(data + "/server.log");
        std::stringstream all;
        all << log.rdbuf();
        ADD_FAILURE() << "still queued: " << online.QueuedEvents() << "; the server said:\n" << all.str();
    }

    ASSERT_EQ(servertest::RunToEnd({BRISTLE_SERVER_EXE, "events", "--data", data, "--since", "1h"},
                                   data + "/events"),
              0);
    std::ifstream printed(data + "/events");
    std::stringstream lines;
    lines << printed.rdbuf();
    const std::string text = lines.str();
    // Counts occurrences, moving one character past each match. Names are searched with their
    // quotes so that a longer name containing them does not count.
    auto count = [&](const std::string& needle) {
        size_t n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("\"PassedLevel\""), 1u) << text;
    EXPECT_EQ(count("\"ShopOpened\""), 1u) << text;
    EXPECT_EQ(count("1_3_e"), 1u) << text;
    // Ties the stored events to this device: the id comes from the store that both clients used.
    EXPECT_NE(text.find(online.InstallId()), std::string::npos) << text;
    servertest::RemoveTree(data);
}

} // namespace
