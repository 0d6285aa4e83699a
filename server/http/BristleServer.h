#pragma once
// One server instance: its database, services and HTTP routes. `main` and the tests both run it.
#include "server/core/Clock.h"
#include "server/core/RequestLog.h"
#include "server/core/ServerConfig.h"

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace server {

class Store;
class ChangeHub;
class AccessTokens;
class AccountService;
class TreeService;
class AnalyticsIntake;
class DevIssuer;

class BristleServer {
public:
    // `log` gets the request lines; null keeps quiet.
    BristleServer(ServerConfig config, const Clock& clock, std::ostream* log);
    ~BristleServer();
    BristleServer(const BristleServer&) = delete;
    BristleServer& operator=(const BristleServer&) = delete;

    // Opens the database and binds the listening socket; returns the port (useful with port 0).
    int Start();
    // Serves until Stop; requests in flight finish first.
    void Run();
    // From any thread, a signal handler's thread included.
    void Stop();

    // The database a configuration names, schema created (the `events` command reads it too).
    static std::unique_ptr<Store> OpenStore(const ServerConfig& config);

private:
    void Routes();
    void Route(const char* method, const char* pattern,
               std::function<void(const httplib::Request&, httplib::Response&)> handler);

    ServerConfig _config;
    const Clock& _clock;
    RequestLog _log;
    std::unique_ptr<Store> _store;
    std::unique_ptr<ChangeHub> _hub;
    std::unique_ptr<AccessTokens> _tokens;
    std::unique_ptr<AccountService> _accounts;
    std::unique_ptr<TreeService> _tree;
    std::unique_ptr<AnalyticsIntake> _analytics;
    std::unique_ptr<DevIssuer> _devIssuer;
    std::unique_ptr<httplib::Server> _http;
    std::atomic<bool> _stopping{false};
    int _port = 0;
};

} // namespace server
