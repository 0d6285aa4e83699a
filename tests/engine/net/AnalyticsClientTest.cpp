/*
 * Runs the analytics client against a local HTTP server and checks what arrives, in which order
 * and under which account. Records go into a key-value store first, so a later client on the same
 * store can send what an earlier one could not. The harness's frames drive the client, while the
 * server answers on its own thread and keeps accepted batches under a mutex. Covered are a server
 * that is down, a change of account between records, a refused token, and a client with no server
 * configured.
 */
#include "engine/net/AnalyticsClient.h"

#include "engine/net/CloudError.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

using engine::net::AnalyticsClient;

namespace {

// The intake as the server answers it; `up` false answers 503 as a server that is down would.
class Intake {
public:
    // The checks run in order: down gives 503, a refused token gives 401, and only a batch that
    // passes both is recorded. So batches and authorizations hold accepted requests alone and
    // share the same indexes.
    Intake() {
        server.Post("/v1/analytics/batch",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        // The handler runs on a server thread while the test reads the names from
                        // its own, so both take this lock.
                        const std::lock_guard lock(mutex);
                        if (!up) {
                            response.status = 503;
                            return;
                        }
                        if (!refused.empty() && request.get_header_value("Authorization") == refused) {
                            response.status = 401;
                            return;
                        }
                        batches.push_back(nlohmann::json::parse(request.body));
                        authorizations.push_back(request.get_header_value("Authorization"));
                        response.set_content("{\"accepted\":{}}", "application/json");
                    });
        // Binding comes before the thread starts, so the port is known and Url() is usable as soon
        // as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Intake() {
        // Stopping makes the listening loop return. Joining first would wait forever, and
        // destroying a thread that was never joined ends the process.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Flattens all accepted batches into one list, in order of arrival, so a test need not know
    // how events were split into batches.
    std::vector<std::string> EventNames() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& batch : batches) {
            for (const auto& event : batch["events"]) {
                names.push_back(event["name"]);
            }
        }
        return names;
    }

    httplib::Server server;
    std::mutex mutex;
    bool up = true;
    // While this is empty no header is refused, not even a missing one.
    std::string refused; // an Authorization header answered 401
    std::vector<nlohmann::json> batches;
    std::vector<std::string> authorizations;
    int port = 0;
    std::thread thread;
};

// Frames with real time between them, so the worker's answers arrive.
void RunUntil(engine::testing::Harness& harness, const std::function<bool()>& done) {
    // Gives up after 4000 rounds, at least four seconds, and returns without reporting it, so the
    // expectations after the call are what catch a timeout.
    for (int i = 0; i < 4000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.RunFrames(1);
    }
}

// A first client fails to deliver, is destroyed, and a second one on the same store takes over its
// queue.
TEST(AnalyticsClientTest, EventsWaitOnTheDeviceWhileTheServerIsDownAndArriveOnceInOrder) {
    engine::testing::Harness harness;
    engine::platform::MemoryKeyValueStore store;
    Intake intake;
    intake.up = false;
    {
        AnalyticsClient client({intake.Url(), 0.05, 200}, store);
        client.LogEvent("First", {{"n", int64_t{1}}});
        client.LogEvent("Second", {{"x", 2.5}, {"t", std::string("two")}});
        client.SetUserProperty("MusicVolume", "0.8");
        RunUntil(harness, [&] { return harness.ElapsedSeconds() > 0.3; });
        // A 503 must leave both events queued rather than count as delivered.
        EXPECT_EQ(client.QueuedEvents(), 2u);
        EXPECT_TRUE(intake.EventNames().empty());
    } // the game closes with the server still down

    intake.up = true;
    // The second client shares nothing with the first but the store, so the first two events can
    // only come from there.
    AnalyticsClient again({intake.Url(), 0.05, 200}, store);
    again.LogEvent("Third", {});
    RunUntil(harness, [&] { return again.QueuedEvents() == 0 && !again.Sending(); });
    harness.RunFor(0.5); // and nothing is sent twice
    // The saved events go ahead of the new one.
    EXPECT_EQ(intake.EventNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    const nlohmann::json& batch = intake.batches.front();
    EXPECT_EQ(batch["installId"], again.InstallId());
    // Each parameter is wrapped in an object naming its type, so the integer 1 travels as {"int":
    // 1} and 2.5 as {"float": 2.5}.
    EXPECT_EQ(batch["events"][0]["params"]["n"], (nlohmann::json{{"int", 1}}));
    EXPECT_EQ(batch["events"][1]["params"]["x"], (nlohmann::json{{"float", 2.5}}));
    EXPECT_EQ(batch["events"][1]["params"]["t"], (nlohmann::json{{"text", "two"}}));
    // The property was set on the first client only, so it was kept in the store along with the
    // events.
    EXPECT_EQ(batch["userProperties"]["MusicVolume"], "0.8");
    // UseAccounts was not called, so the batch carries no Authorization header.
    EXPECT_EQ(intake.authorizations.front(), "");
}

// Each batch speaks for the account that made its records, in the order they were made; a token
// refused on the way is refreshed once and the batch sent again.
TEST(AnalyticsClientTest, RecordsGoOutUnderTheAccountThatMadeThem) {
    engine::testing::Harness harness;
    engine::platform::MemoryKeyValueStore store;
    Intake intake;
    // The first token handed out for account a is turned down, which forces the refresh.
    intake.refused = "Bearer a-1";
    std::string first;
    {
        AnalyticsClient client({intake.Url(), 0.05, 200}, store);
        // The install id is made by the first client and must be read back from the store by the
        // next one.
        first = client.InstallId();
        EXPECT_GE(first.size(), 8u);
    }
    AnalyticsClient client({intake.Url(), 60.0, 200}, store);
    EXPECT_EQ(client.InstallId(), first);
    // The client asks for this value through the callback, so changing it between calls changes
    // the owner of the records that follow.
    std::string signedIn = "a";
    std::vector<std::string> asked;
    client.UseAccounts({[&] { return signedIn; },
                        [&](std::string uid, bool refresh) -> engine::async::Task<std::string> {
                            // Notes each token request, with "!" marking a refresh. A plain
                            // request for a yields a-1, a refresh yields a-2.
                            asked.push_back(uid + (refresh ? "!" : ""));
                            // An account whose session is gone cannot give a token; its records
                            // must still go out, without one.
                            if (uid == "gone") {
                                throw engine::net::CloudError("no-session", "none", 401);
                            }
                            co_return uid + (refresh ? "-2" : "-1");
                        }});
    client.LogEvent("ByA", {});
    client.SetUserProperty("Language", "fr");
    signedIn = "b";
    client.LogEvent("ByB", {});
    client.ReportCrash("B crashed", "", false);
    signedIn = "gone";
    client.LogEvent("ByGone", {});
    // An empty uid means that nobody is signed in.
    signedIn.clear();
    client.LogEvent("ByNobody", {});
    EXPECT_TRUE(client.Holds("a"));
    client.Flush();
    RunUntil(harness, [&] { return client.QueuedEvents() == 0 && !client.Sending() && !client.Holds("b"); });

    // There is one batch per owner. The attempt with a-1 was answered 401 and not recorded, so a
    // appears with a-2; the last two batches, for the lost session and for nobody, have no token.
    ASSERT_EQ(intake.authorizations, (std::vector<std::string>{"Bearer a-2", "Bearer b-1", "", ""}));
    // No token is requested for the record made while nobody was signed in.
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "a!", "b", "gone"}));
    EXPECT_EQ(intake.EventNames(), (std::vector<std::string>{"ByA", "ByB", "ByGone", "ByNobody"}));
    EXPECT_EQ(intake.batches[0]["userProperties"], (nlohmann::json{{"Language", "fr"}}));
    // The crash was reported under b, so it must be missing from a's batch and present in b's.
    EXPECT_TRUE(intake.batches[0]["crashes"].empty());
    EXPECT_EQ(intake.batches[1]["crashes"][0]["message"], "B crashed");
    // The owner is needed to sort records into batches on the device and is not sent.
    EXPECT_FALSE(intake.batches[1]["events"][0].contains("owner"));
    for (const auto& batch : intake.batches) {
        EXPECT_EQ(batch["installId"], first);
    }
    EXPECT_FALSE(client.Holds("a"));
}

// With default settings there is no address to send to. Flush then has no effect, and the event
// stays both in the queue and in the store.
TEST(AnalyticsClientTest, WithoutAnIntakeNothingIsSentAndTheQueueIsKept) {
    engine::testing::Harness harness;
    engine::platform::MemoryKeyValueStore store;
    AnalyticsClient client({}, store);
    client.LogEvent("Kept", {});
    client.Flush();
    harness.RunFor(1.0);
    EXPECT_EQ(client.QueuedEvents(), 1u);
    EXPECT_TRUE(store.Get(AnalyticsClient::QueueKey).has_value());
}

} // namespace
