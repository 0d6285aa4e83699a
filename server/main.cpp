// bristle-server: the game's backend. Parses options, starts one instance, stops it on SIGTERM.
#include "server/analytics/AnalyticsIntake.h"
#include "server/http/BristleServer.h"
#include "server/store/Store.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8787" gives host
// "::1", without brackets, and port 8787. On failure `config` is left unchanged.
bool SplitListen(const std::string& listen, server::ServerConfig& config) {
    auto colon = listen.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string host = listen.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    try {
        size_t used = 0;
        int port = std::stoi(listen.substr(colon + 1), &used);
        if (used != listen.size() - colon - 1 || port < 0 || port > 65535 || host.empty())
            return false;
        config.ListenHost = host;
        config.ListenPort = port;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// An ISO time (2026-12-24T15:00:00Z) or an age (90s, 15m, 2h, 3d) to milliseconds since 1970.
bool ParseSince(const std::string& text, int64_t nowMillis, int64_t& millis) {
    if (text.size() >= 2) {
        char unit = text.back();
        // A scale of 0 means the last character is no unit; ISO times end in a digit or 'Z' and so
        // fall through to the parser below.
        int64_t scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
        std::string number = text.substr(0, text.size() - 1);
        // Digits only, which rules out signs and fractions. "2h" gives 2 * 3600 * 1000, or 7200000
        // ms before now.
        if (scale && !number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
            millis = nowMillis - std::stoll(number) * scale * 1000;
            return true;
        }
    }
    std::tm utc{};
    // All six parts are needed, so a date alone fails. The 'Z' may be left out; the time is read
    // as UTC either way.
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &utc);
    if (!end || !(*end == 'Z' || *end == '\0'))
        return false;
    // timegm reads the fields as UTC, where mktime would apply the machine's time zone.
    millis = static_cast<int64_t>(timegm(&utc)) * 1000;
    return true;
}

// Used for the server and for `events`, each with its own configuration, so for a query these
// options must follow the word `events`.
void AddStoreOptions(CLI::App& app, server::ServerConfig& config) {
    app.add_option("--data", config.DataDir, "data folder: SQLite database and token key");
    app.add_option("--postgres", config.PostgresUrl, "PostgreSQL connection URL instead of SQLite");
}

} // namespace

int main(int argc, char** argv) {
    server::ServerConfig config;
    std::string listen = "127.0.0.1:8787";
    std::string sync = "full";
    CLI::App app{"bristle-server: accounts, the save tree and the analytics intake of the game"};
    app.set_help_all_flag("--help-all");
    AddStoreOptions(app, config);
    app.add_option("--listen", listen, "HOST:PORT to serve on; port 0 picks a free one")
        ->capture_default_str();
    app.add_option("--token-key", config.TokenKeyFile, "access-token signing key file (made when absent)");
    app.add_option("--tls-cert", config.TlsCert, "certificate chain (PEM) to serve HTTPS");
    app.add_option("--tls-key", config.TlsKey, "private key (PEM) of the certificate");
    app.add_option("--google-client-id", config.GoogleClientIds, "audience of Google ID tokens");
    app.add_option("--apple-client-id", config.AppleClientIds, "audience of Apple ID tokens");
    app.add_flag("--dev-issuer", config.DevIssuer, "serve the development issuer (loopback only)");
    app.add_option("--access-ttl", config.AccessTtlSeconds, "access token lifetime, seconds")
        ->capture_default_str();
    app.add_option("--recent-auth", config.RecentAuthSeconds,
                   "how recent a sign-in sensitive actions need, seconds")
        ->capture_default_str();
    app.add_option("--threads", config.Threads, "request threads")->capture_default_str();
    app.add_option("--db-connections", config.DbConnections, "PostgreSQL connections")->capture_default_str();
    // The check admits only these two words, so the later comparison with "full" needs no error
    // case.
    app.add_option("--sync", sync, "SQLite sync: full or normal")
        ->check(CLI::IsMember({"full", "normal"}))
        ->capture_default_str();

    server::ServerConfig queryConfig;
    std::string since;
    std::string name;
    bool crashes = false;
    auto* events = app.add_subcommand("events", "print stored analytics events or crash reports");
    AddStoreOptions(*events, queryConfig);
    events->add_option("--since", since, "ISO time (2026-12-24T15:00:00Z) or age (90s, 15m, 2h, 3d)")
        ->required();
    events->add_option("--name", name, "only events of this name");
    events->add_flag("--crashes", crashes, "print crash reports instead of events");

    // On a parse error or a help request this macro prints the message and returns from main with
    // CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    server::SystemClock clock;

    // True when the subcommand was given on the command line. The branch opens the database
    // directly, without starting a server, so it needs neither a port nor a token key. Exit status
    // 2 means a bad option value, 1 a failure while reading.
    if (*events) {
        int64_t sinceMillis = 0;
        if (!ParseSince(since, clock.NowMillis(), sinceMillis)) {
            std::cerr << "bristle-server events: --since must be an ISO time or an age such as 2h\n";
            return 2;
        }
        try {
            auto store = server::BristleServer::OpenStore(queryConfig);
            if (crashes) {
                // Prints one JSON object per line. The --name filter applies to events only, not
                // to crash reports.
                for (const auto& c : store->CrashesSince(sinceMillis))
                    std::cout << server::AnalyticsIntake::CrashJson(c).dump() << "\n";
            } else {
                for (const auto& e : store->EventsSince(sinceMillis, name))
                    std::cout << server::AnalyticsIntake::EventJson(e).dump() << "\n";
            }
            store->Backend().Close();
        } catch (const std::exception& e) {
            std::cerr << "bristle-server events: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }

    if (!SplitListen(listen, config)) {
        std::cerr << "bristle-server: --listen must be HOST:PORT\n";
        return 2;
    }
    config.FullSync = sync == "full";

    // Signals go to one waiting thread, so every other thread runs undisturbed.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Must happen before Start, because new threads inherit the signal mask of the thread that
    // creates them. A signal that arrives early stays pending until sigwait collects it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        server::BristleServer instance(config, clock, &std::cerr);
        int port = instance.Start();
        // The port is the one really bound, which matters with port 0. std::endl flushes, so a
        // program reading this line through a pipe gets it at once.
        std::cout << "listening on " << config.ListenHost << ":" << port << std::endl;
        // Stop runs here on an ordinary thread and not in a signal handler, so it may take locks
        // and allocate memory.
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            instance.Stop();
        });
        instance.Run();
        // Run also ends without a signal when the listening socket fails; wake the waiter then
        // (every thread blocks SIGTERM, so the waiting thread is the one that takes it).
        kill(getpid(), SIGTERM);
        // The join keeps `instance` and `signals` alive until the waiter is done with them. After
        // a stop by signal, the extra SIGTERM merely stays pending, since it is blocked.
        waiter.join();
    } catch (const std::exception& e) {
        std::cerr << "bristle-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
