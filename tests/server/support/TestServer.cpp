/*
 * Runs a BristleServer inside the test process, on a thread of its own, and offers HTTP helpers to
 * reach it. The constructor fills the configuration, starts the server and waits for /health; the
 * destructor undoes this in reverse. Requests go through Call, and the account helpers turn its
 * reply into a Session or a token. Identity tokens come from the server's own development issuer,
 * which the configuration switches on.
 */
#include "support/TestServer.h"

#include "server/core/Crypto.h"
#include "support/PostgresCluster.h"
#include "support/TestProcess.h"

#include <atomic>
#include <unistd.h>

namespace servertest {

using nlohmann::json;

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::string Reply::Header(const std::string& name) const {
    auto found = Headers.find(name);
    return found == Headers.end() ? "" : found->second;
}

std::string UniqueEmail(const std::string& name) {
    // Shared by all tests in the process. Together with the pid it keeps addresses apart across
    // threads and across test processes running at the same time.
    static std::atomic<int> counter{0};
    return name + std::to_string(getpid()) + "x" + std::to_string(++counter) + "@example.com";
}

TestServer::TestServer(Backend backend, const std::function<void(server::ServerConfig&)>& configure) {
    _dir = TempDir("bristle-server-test-");
    _config.DataDir = _dir;
    // Port 0 leaves the choice to the system; the port really used comes back from Start below.
    _config.ListenPort = 0;
    _config.DevIssuer = true;
    _config.Threads = 64;
    _config.DbConnections = 8;
    if (backend == Backend::Postgres) {
        auto* cluster = PostgresCluster::Shared();
        if (!cluster)
            throw std::runtime_error("no PostgreSQL cluster for the test");
        _config.PostgresUrl = cluster->NewDatabase();
    }
    // Runs after the defaults and before the server is built, so a test can override any of them,
    // the database URL included.
    if (configure)
        configure(_config);
    _server = std::make_unique<server::BristleServer>(_config, _clock, nullptr);
    _port = _server->Start();
    // Run blocks while the server is serving, hence the thread. Start has already returned the
    // port by then, so the calls below know where to connect.
    _thread = std::thread([this] { _server->Run(); });
    // Serving once the health check answers, so no test talks to a socket that is not listening yet.
    for (int i = 0; i < 200 && Call("GET", "/health").Status != 200; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TestServer::~TestServer() {
    // The order matters: Stop lets Run return, the join waits for that, and only then may the
    // server be destroyed. The folder goes last, once nothing uses it.
    _server->Stop();
    _thread.join();
    _server.reset();
    RemoveTree(_dir);
}

Reply TestServer::Call(const std::string& method, const std::string& rawPath, const std::string& body,
                       const std::string& token, int readTimeoutSeconds) const {
    httplib::Client client("127.0.0.1", _port);
    // Sends the path exactly as written, so a test controls its own percent-escapes.
    client.set_url_encode(false);
    client.set_read_timeout(readTimeoutSeconds);
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    // Begins as a failure, so a method missing from the chain below ends like a lost connection,
    // with the default Reply.
    httplib::Result result(nullptr, httplib::Error::Unknown);
    if (method == "GET")
        result = client.Get(rawPath.c_str(), headers);
    else if (method == "POST")
        result = client.Post(rawPath.c_str(), headers, body, "application/json");
    else if (method == "PUT")
        result = client.Put(rawPath.c_str(), headers, body, "application/json");
    else if (method == "PATCH")
        result = client.Patch(rawPath.c_str(), headers, body, "application/json");
    else if (method == "DELETE")
        result = client.Delete(rawPath.c_str(), headers);
    Reply reply;
    if (!result)
        return reply;
    reply.Status = result->status;
    reply.Headers = result->headers;
    reply.Body = json::parse(result->body, nullptr, false);
    // Turns an empty or non-JSON body into plain null, so tests need not know about the parser's
    // discarded state.
    if (reply.Body.is_discarded())
        reply.Body = nullptr;
    return reply;
}

static Session ToSession(const Reply& reply) {
    // Throws with the status and body, so a failed sign-in shows its cause here and not as a
    // missing field later.
    if (reply.Status != 200)
        throw std::runtime_error("sign-in failed: " + std::to_string(reply.Status) + " " + reply.Body.dump());
    return {reply.Body["uid"], reply.Body["accessToken"], reply.Body["refreshToken"], reply.Body["user"]};
}

Session TestServer::Register(const std::string& email, const std::string& password) {
    return ToSession(
        CallJson("POST", "/v1/accounts/register", json{{"email", email}, {"password", password}}));
}

Session TestServer::SignIn(const json& credential) {
    return ToSession(CallJson("POST", "/v1/accounts/signin", json{{"credential", credential}}));
}

std::string TestServer::GoogleToken(const std::string& identity, const json& extra) {
    // `extra` is copied first and the identity set after it, so the `identity` argument wins over
    // a field of that name in `extra`.
    json request = extra;
    request["identity"] = identity;
    return CallJson("POST", "/dev/issuer/google/token", request).Body.value("idToken", "");
}

std::string TestServer::AppleToken(const std::string& identity, const std::string& rawNonce,
                                   const json& extra) {
    json request = extra;
    request["identity"] = identity;
    // Hashes the raw nonce only when `extra` brings none. A test can thus pass a nonce that does
    // not match and see how the server responds.
    if (!request.contains("nonce"))
        request["nonce"] = server::Crypto::Sha256Hex(rawNonce);
    return CallJson("POST", "/dev/issuer/apple/token", request).Body.value("idToken", "");
}

json TestServer::GoogleCredential(const std::string& idToken) {
    return {{"providerId", "google.com"}, {"idToken", idToken}};
}

json TestServer::AppleCredential(const std::string& idToken, const std::string& rawNonce) {
    return {{"providerId", "apple.com"},
            {"idToken", idToken},
            {"rawNonce", rawNonce},
            {"authorizationCode", "c"}};
}

} // namespace servertest
