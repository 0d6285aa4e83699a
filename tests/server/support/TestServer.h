#pragma once
// A server instance inside the test process on a free loopback port, over SQLite or a fresh
// PostgreSQL database, with a manual clock; and a small client for it.
#include "server/http/BristleServer.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace servertest {

enum class Backend { Sqlite, Postgres };
std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

struct Reply {
    int Status = 0;
    nlohmann::json Body;
    httplib::Headers Headers;
    std::string Header(const std::string& name) const;
};

// An account made through the API.
struct Session {
    std::string Uid;
    std::string AccessToken;
    std::string RefreshToken;
    nlohmann::json User;
};

class TestServer {
public:
    // `configure` may change the settings before the start.
    TestServer(Backend backend, const std::function<void(server::ServerConfig&)>& configure = {});
    ~TestServer();

    // `rawPath` goes on the wire as written (no encoding); `body` is sent as given when a text.
    Reply Call(const std::string& method, const std::string& rawPath, const std::string& body = "",
               const std::string& token = "", int readTimeoutSeconds = 10) const;
    Reply CallJson(const std::string& method, const std::string& rawPath, const nlohmann::json& body,
                   const std::string& token = "") const {
        return Call(method, rawPath, body.dump(), token);
    }

    Session Register(const std::string& email, const std::string& password = "secret-pass");
    Session SignIn(const nlohmann::json& credential);
    std::string GoogleToken(const std::string& identity,
                            const nlohmann::json& extra = nlohmann::json::object());
    std::string AppleToken(const std::string& identity, const std::string& rawNonce,
                           const nlohmann::json& extra = nlohmann::json::object());
    static nlohmann::json GoogleCredential(const std::string& idToken);
    static nlohmann::json AppleCredential(const std::string& idToken, const std::string& rawNonce);

    int Port() const { return _port; }
    ManualClock& Clock() { return _clock; }
    const server::ServerConfig& Config() const { return _config; }

private:
    server::ServerConfig _config;
    ManualClock _clock;
    std::string _dir;
    std::unique_ptr<server::BristleServer> _server;
    std::thread _thread;
    int _port = 0;
};

// A unique e-mail address for this test process.
std::string UniqueEmail(const std::string& name);

} // namespace servertest
