#pragma once
// A real bristle-server program with its development issuer on a loopback port, over SQLite in a
// folder of its own that outlives Stop, so a test can stop the server and start it again on the same
// port and data. And a small client for looking at what it stored.
#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>
#include <vector>

namespace servertest {

class ServerProcess {
public:
    explicit ServerProcess(const std::string& name);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // More options for the next Start (such as "--recent-auth", "1").
    std::vector<std::string> arguments;

    // Waits until it answers /health; throws when it does not within a few seconds.
    void Start();
    void Stop();
    bool Running() const { return _pid > 0; }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Port() const { return _port; }
    // Where it keeps its store (for the server's own `events` query).
    const std::string& DataDir() const { return _dir; }
    // What the server printed so far.
    std::string Log() const;

    struct Answer {
        int status = 0;
        nlohmann::json body;
    };
    Answer Call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr,
                const std::string& token = "") const;
    // An e-mail account made through the API: its uid and access token.
    std::pair<std::string, std::string> Register(const std::string& email) const;
    // The node at a tree path as the server holds it, and the account's version.
    nlohmann::json Tree(const std::string& path, const std::string& token, int64_t* version = nullptr) const;

private:
    std::string _dir;
    int _port = 0;
    pid_t _pid = 0;
};

} // namespace servertest
