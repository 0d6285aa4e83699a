// The backend under the game's write pattern: 64 players at once, each writing single values at the
// save's fixed paths and its whole save every 20th write, for 10 s against each backend. Reports
// requests per second and latency percentiles. PostgreSQL runs with its durable defaults (fsync and
// synchronous commit on), SQLite with full sync: the figures include every disk sync.
#include "support/PostgresCluster.h"
#include "support/TestProcess.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Each client is one account with a thread and an HTTP client of its own.
constexpr int kClients = 64;
// How long clients go on starting requests; one already under way at the deadline still finishes.
constexpr auto kDuration = std::chrono::seconds(10);

// The body of a whole-save write: three worlds of ten levels. SingleWrite spells out paths into
// this same shape, so a key renamed here must be renamed there too.
json GameSave() {
    json level = {
        {"normalAvailable", true}, {"normalStars", 2}, {"challangeAvailable", true}, {"challangeStars", 1}};
    json world = {{"levelSaves", json::array()}};
    for (int l = 0; l < 10; ++l)
        world["levelSaves"].push_back(level);
    return {
        {"worldSaves", {world, world, world}},
        {"tutorials",
         {{"tutorialLevelPassed", true}, {"menuTutorialPassed", true}, {"firstLevelTutorialPassed", true}}},
        {"tries", {{"count", 15}, {"timeUntilTryRestor", 0.0}, {"freeRestorsLeft", 3}}},
        {"analytics", {{"playTime", 1234.5}, {"triesUsed", 40}}},
        {"exitTime", 134117280000000000LL}};
}

// The single values the game writes as play goes on.
std::pair<std::string, std::string> SingleWrite(int n) {
    // The write's number picks both the field and its value, so every run sends the same sequence.
    // Number 7 gives 7 % 6 = 1 and so `true` for level 7's challangeAvailable; number 9 gives 3
    // and so 9.5 for timeUntilTryRestor. The values are already JSON text and go out as the
    // request body unchanged.
    switch (n % 6) {
    case 0:
        return {"/worldSaves/" + std::to_string(n % 3) + "/levelSaves/" + std::to_string(n % 10) +
                    "/normalStars",
                std::to_string(n % 4)};
    case 1:
        return {"/worldSaves/0/levelSaves/" + std::to_string(n % 10) + "/challangeAvailable", "true"};
    case 2:
        return {"/tries/count", std::to_string(n % 16)};
    case 3:
        return {"/tries/timeUntilTryRestor", std::to_string(n % 300) + ".5"};
    case 4:
        return {"/analytics/playTime", std::to_string(n) + ".25"};
    default:
        return {"/exitTime", std::to_string(134117280000000000LL + n)};
    }
}

// Takes the value at position p * size of the sorted order: with 200 values, p = 0.50 gives index
// 100. nth_element finds it without a full sort but reorders the caller's vector. No values give
// 0.
double Percentile(std::vector<double>& values, double p) {
    if (values.empty())
        return 0;
    // The clamp matters for p = 1, which would otherwise point one past the end.
    size_t index = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}

// Starts a real server process, waits for it to answer, registers the players, then lets them all
// write at once. Only that last part is timed.
void ServerUnderGameLoad(benchmark::State& state) {
    // 0: SQLite syncing every commit, 1: PostgreSQL, 2: SQLite syncing to the OS only.
    bool postgres = state.range(0) == 1;
    std::string dir = servertest::TempDir("bristle-load-");
    std::unique_ptr<servertest::PostgresCluster> cluster;
    std::vector<std::string> args = {BRISTLE_SERVER_EXE, "--data", dir};
    if (postgres) {
        cluster = servertest::PostgresCluster::Start(true);
        if (!cluster) {
            state.SkipWithError("no PostgreSQL binaries");
            return;
        }
        args.push_back("--postgres");
        args.push_back(cluster->NewDatabase());
    }
    // Backends 0 and 2 differ in this option alone.
    if (state.range(0) == 2)
        args.insert(args.end(), {"--sync", "normal"});
    int port = servertest::FreePort();
    args.insert(args.end(), {"--listen", "127.0.0.1:" + std::to_string(port)});
    pid_t server = servertest::Spawn(args, dir + "/server.log");
    // Polls until the server answers, pausing 10 ms between tries, up to 500 times: about 5 s of
    // pauses at most.
    for (int i = 0; i < 500; ++i) {
        httplib::Client probe("127.0.0.1", port);
        if (auto r = probe.Get("/health"); r && r->status == 200)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // During a phase each player is touched by its own thread only, and the main thread reads the
    // results after joining, so no lock is needed.
    struct Player {
        std::string uid, token;
        std::vector<double> single, whole;
        int errors = 0;
    };
    // Sized up front and never resized, since the threads hold references to its elements.
    std::vector<Player> players(kClients);
    {
        std::vector<std::thread> registering;
        // `c` is captured by value because the loop changes it while the threads run.
        for (int c = 0; c < kClients; ++c)
            registering.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_read_timeout(60);
                json body = {{"email", "player" + std::to_string(c) + "@example.com"},
                             {"password", "secret-pass"}};
                auto r = client.Post("/v1/accounts/register", body.dump(), "application/json");
                if (r && r->status == 200) {
                    auto session = json::parse(r->body);
                    players[c].uid = session["uid"];
                    players[c].token = session["accessToken"];
                } else {
                    std::fprintf(stderr, "registration failed: %s\n",
                                 r ? (std::to_string(r->status) + " " + r->body).c_str()
                                   : httplib::to_string(r.error()).c_str());
                }
            });
        // The sessions must all be in place before the load threads read their tokens.
        for (auto& t : registering)
            t.join();
    }
    // Serialised once; the clients only read it, each copying it for its own request.
    std::string save = GameSave().dump();

    for (auto _ : state) {
        std::atomic<bool> go{false};
        std::vector<std::thread> clients;
        // Set after the threads exist but before `go`. The atomic store and load make it visible
        // to them, so it must not be read before `go` is seen nor written after it is set.
        Clock::time_point end;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                Player& p = players[c];
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                httplib::Headers headers = {{"Authorization", "Bearer " + p.token}};
                std::string node = "/v1/tree/userSaves/" + p.uid;
                while (!go)
                    std::this_thread::yield();
                // The deadline is checked only between requests, and each client sends its next
                // write as soon as the last is answered.
                for (int n = 0; Clock::now() < end; ++n) {
                    bool whole = n % 20 == 0;
                    // An empty path addresses the player's whole node. Numbers 0, 20, 40 send the
                    // full save, the other 19 of each 20 a single value.
                    auto [path, value] = whole ? std::make_pair(std::string(), save) : SingleWrite(n);
                    // Read after the body is ready, so that copying the whole save does not count
                    // as latency.
                    auto start = Clock::now();
                    auto r = client.Put((node + path).c_str(), headers, value, "application/json");
                    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (!r || r->status != 200) {
                        // Only a player's first failure is printed, the rest just counted. Failed
                        // requests still enter the latencies and rates below, so read those beside
                        // `errors`.
                        if (p.errors++ == 0)
                            std::fprintf(stderr, "first failure: %s\n",
                                         r ? (std::to_string(r->status) + " " + r->body).c_str()
                                           : httplib::to_string(r.error()).c_str());
                    }
                    (whole ? p.whole : p.single).push_back(ms);
                }
            });
        // Taken once all threads have been created, so starting them is not part of the measured
        // time.
        auto start = Clock::now();
        end = start + kDuration;
        go = true;
        for (auto& t : clients)
            t.join();
        // The real time until the last client finished, a little over 10 s; the rates divide by
        // this and not by kDuration.
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);

        // `all` mixes both kinds of write; `single` leaves out the much larger whole saves, so
        // their effect on the tail can be told apart.
        std::vector<double> single, all;
        int errors = 0;
        for (auto& p : players) {
            single.insert(single.end(), p.single.begin(), p.single.end());
            all.insert(all.end(), p.single.begin(), p.single.end());
            all.insert(all.end(), p.whole.begin(), p.whole.end());
            errors += p.errors;
        }
        state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["single_writes_per_s"] = static_cast<double>(single.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["single_p99_ms"] = Percentile(single, 0.99);
        state.counters["errors"] = errors;
    }
    // The order matters: the server goes first, then the database it is connected to, then the
    // folder with its data and log.
    servertest::KillAndWait(server, SIGTERM);
    cluster.reset();
    servertest::RemoveTree(dir);
}

} // namespace

// One iteration already lasts the full 10 s. The players' latencies and errors also pile up across
// iterations, so a second one would report the first one's requests again.
BENCHMARK(ServerUnderGameLoad)
    ->ArgName("backend")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
