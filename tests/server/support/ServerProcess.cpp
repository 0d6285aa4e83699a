/*
 * Runs the server program as a child process and talks to it over HTTP. The constructor fixes the
 * folder and port, and Start and Stop can then alternate on them, with the log growing across
 * runs. Call makes the raw requests; Register and Tree build on it and throw when the status is
 * not 200, so a test's set-up cannot fail unnoticed.
 */
#include "support/ServerProcess.h"

#include "support/TestProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <httplib.h>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace servertest {

ServerProcess::ServerProcess(const std::string& name) : _dir(TempDir(name)), _port(FreePort()) {}

ServerProcess::~ServerProcess() {
    Stop();
    RemoveTree(_dir);
}

void ServerProcess::Start() {
    // A second Start while the process is held does nothing; new `arguments` take effect only
    // after a Stop.
    if (_pid > 0) {
        return;
    }
    std::vector<std::string> argv = {
        BRISTLE_SERVER_EXE, "--data", _dir,    "--listen", "127.0.0.1:" + std::to_string(_port),
        "--dev-issuer",     "--sync", "normal"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    _pid = Spawn(argv, _dir + "/server.log");
    // Tries 400 times with 25 ms between, so it allows at least ten seconds, and quotes the log
    // when that runs out.
    for (int i = 0; i < 400; ++i) {
        httplib::Client client("127.0.0.1", _port);
        const auto answer = client.Get("/health");
        if (answer && answer->status == 200) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    throw std::runtime_error("bristle-server did not start:\n" + Log());
}

void ServerProcess::Stop() {
    if (_pid > 0) {
        // Waits for the exit as well, so the old process has let go of the port and the data
        // before a new Start.
        KillAndWait(_pid, SIGTERM);
        _pid = 0;
    }
}

std::string ServerProcess::Log() const {
    std::ifstream file(_dir + "/server.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ServerProcess::Answer ServerProcess::Call(const std::string& method, const std::string& path,
                                          const nlohmann::json& body, const std::string& token) const {
    httplib::Client client("127.0.0.1", _port);
    client.set_read_timeout(10, 0);
    httplib::Headers headers;
    if (!token.empty()) {
        headers.emplace("Authorization", "Bearer " + token);
    }
    // A null body is sent as empty text; dump() would turn it into the word "null".
    const std::string text = body.is_null() ? std::string() : body.dump();
    httplib::Result result = method == "GET"    ? client.Get(path, headers)
                             : method == "POST" ? client.Post(path, headers, text, "application/json")
                             : method == "PUT"  ? client.Put(path, headers, text, "application/json")
                                                : client.Delete(path, headers);
    if (!result) {
        // No response gives status 0, which no HTTP answer has.
        return {};
    }
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

std::pair<std::string, std::string> ServerProcess::Register(const std::string& email) const {
    const Answer answer =
        Call("POST", "/v1/accounts/register", {{"email", email}, {"password", "secret-pass"}});
    if (answer.status != 200) {
        throw std::runtime_error("registering " + email + " failed: " + answer.body.dump());
    }
    // `answer` is const, so both fields must exist: a const lookup does not create a missing key.
    return {answer.body["uid"], answer.body["accessToken"]};
}

nlohmann::json ServerProcess::Tree(const std::string& path, const std::string& token,
                                   int64_t* version) const {
    // The nullptr stands for a null body, which Call needs before the token argument.
    const Answer answer = Call("GET", "/v1/tree/" + path, nullptr, token);
    if (answer.status != 200) {
        throw std::runtime_error("reading " + path + " failed: " + std::to_string(answer.status));
    }
    if (version != nullptr) {
        *version = answer.body.value("version", int64_t{0});
    }
    return answer.body["value"];
}

} // namespace servertest
