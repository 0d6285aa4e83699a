/*
 * Keeps one map of sessions by uid plus the signed-in user; a session whose uid is not that user's
 * counts as retired. Register, SignIn and Reauthenticate end in TakeSession, while Link and Unlink
 * go through ChangeUser. Requests pass through Call, and those that act for an account first get a
 * token from AccessToken, which runs Refresh when needed. Changes to the user or to refresh tokens
 * are written by Store before UserChanged is raised. Members may change or vanish during a
 * co_await, so coroutines look sessions up again and check _alive afterwards.
 */
#include "engine/net/AuthClient.h"

#include "engine/core/Log.h"
#include "engine/net/CloudError.h"
#include "engine/net/HttpClient.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::net {

using async::Task;
using nlohmann::json;

namespace {

double Now() {
    // The steady clock ignores changes to the system time. Its values mean nothing in another run,
    // which is why expiry times are not stored.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sessions come back with the user; refreshing a bit early keeps a request from meeting an expiry.
constexpr double EarlyRefreshSeconds = 60.0;

} // namespace

AccountUser AccountUser::FromJson(const json& user) {
    AccountUser result;
    // Absent fields become empty strings; callers that need a real account check the uid.
    result.uid = user.value("uid", std::string());
    result.displayName = user.value("displayName", std::string());
    result.email = user.value("email", std::string());
    if (user.contains("providers") && user["providers"].is_array()) {
        for (const json& provider : user["providers"]) {
            if (provider.is_object()) {
                result.providerIds.push_back(provider.value("providerId", std::string()));
            }
        }
    }
    return result;
}

AuthClient::AuthClient(Settings settings)
    : _settings(std::move(settings)), _http(std::make_unique<HttpClient>()),
      _alive(std::make_shared<bool>(true)) {
    Load();
}

AuthClient::~AuthClient() {
    *_alive = false;
}

// Restores refresh tokens only, so the first AccessToken call for a loaded account has to refresh.
// A missing file simply means that nobody is signed in.
void AuthClient::Load() {
    std::ifstream file(_settings.accountFile);
    if (!file) {
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below.
    const json stored = json::parse(text.str(), nullptr, false);
    if (!stored.is_object()) {
        core::Log::Error("The stored account in " + _settings.accountFile.string() +
                         " cannot be read; nobody is signed in.");
        return;
    }
    if (stored.contains("current") && stored["current"].is_object()) {
        const json& current = stored["current"];
        AccountUser user = AccountUser::FromJson(current.value("user", json::object()));
        if (!user.uid.empty()) {
            _sessions[user.uid].refreshToken = current.value("refreshToken", std::string());
            _user = std::move(user);
        }
    }
    if (stored.contains("retired") && stored["retired"].is_array()) {
        for (const json& retired : stored["retired"]) {
            const std::string uid = retired.value("uid", std::string());
            // A uid already loaded as the current account, or listed twice, keeps its first token.
            if (!uid.empty() && !_sessions.contains(uid)) {
                _sessions[uid].refreshToken = retired.value("refreshToken", std::string());
            }
        }
    }
}

// Rewrites the whole file from _sessions and _user. Access tokens are left out; a failure to write
// throws CloudError "storage", after the change in memory has already been made.
void AuthClient::Store() const {
    json stored = json::object();
    stored["current"] = nullptr;
    stored["retired"] = json::array();
    for (const auto& [uid, session] : _sessions) {
        if (_user && _user->uid == uid) {
            json providers = json::array();
            for (const std::string& id : _user->providerIds) {
                providers.push_back({{"providerId", id}});
            }
            stored["current"] = {{"refreshToken", session.refreshToken},
                                 {"user",
                                  {{"uid", uid},
                                   {"displayName", _user->displayName},
                                   {"email", _user->email},
                                   {"providers", providers}}}};
        } else {
            stored["retired"].push_back({{"uid", uid}, {"refreshToken", session.refreshToken}});
        }
    }
    const std::string text = stored.dump();
    // The new content goes to a neighbouring file that is then renamed over the old one, so an
    // interrupted write leaves the previous account file intact.
    const std::filesystem::path temporary = _settings.accountFile.string() + ".tmp";
    // Private to the user from its first byte: it holds the refresh token.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw CloudError("storage", "The signed-in account cannot be stored in " + temporary.string());
    }
    ::fchmod(fd, 0600);
    size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked, so the loop continues from what has been written
        // so far.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            throw CloudError("storage", "The signed-in account cannot be stored in " + temporary.string());
        }
        written += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    std::error_code error;
    // The error_code overload does not throw filesystem_error, so this failure reaches callers as
    // a CloudError like the others.
    std::filesystem::rename(temporary, _settings.accountFile, error);
    if (error) {
        throw CloudError("storage", "The signed-in account cannot be stored in " +
                                        _settings.accountFile.string() + ": " + error.message());
    }
}

// The arguments are taken by value because the coroutine frame must own them across the co_await.
// A null body sends no content and no Content-Type; an empty token sends no Authorization header.
Task<json> AuthClient::Call(std::string method, std::string path, json body, std::string token) {
    HttpRequest request = HttpRequest::Make(std::move(method), _settings.baseUrl + path,
                                            body.is_null() ? std::string() : body.dump());
    if (!body.is_null()) {
        request.headers.emplace_back("Content-Type", "application/json");
    }
    if (!token.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    request.timeoutSeconds = _settings.requestSeconds;
    // This copy keeps the flag itself alive after the client is gone; the destructor sets it to
    // false, and it is read before anything else is used.
    const std::shared_ptr<bool> alive = _alive;
    const HttpResponse response = co_await _http->Send(std::move(request));
    if (!*alive) {
        throw CloudError("unavailable", "The account service was closed.");
    }
    if (!response.Ok()) {
        throw CloudError::FromResponse(response);
    }
    // An empty success answer becomes {}. An unreadable one becomes a discarded value instead of
    // an exception, which TakeSession refuses because it is not an object.
    co_return response.body.empty() ? json::object() : json::parse(response.body, nullptr, false);
}

// Makes the answer's account the current one. The session of a previously signed-in account stays
// in the map and thereby becomes retired.
void AuthClient::TakeSession(const json& answer) {
    if (!answer.is_object() || !answer.contains("user") || !answer.contains("refreshToken")) {
        throw CloudError("invalid-answer", "The account service answered without a session.");
    }
    AccountUser user = AccountUser::FromJson(answer["user"]);
    // Reuses the entry if this account was retired, so signing in again turns it back into the
    // current session.
    Session& session = _sessions[user.uid];
    session.refreshToken = answer.value("refreshToken", std::string());
    session.accessToken = answer.value("accessToken", std::string());
    // With expiresIn at 3600 and Now() at 1000, the token is used until 4540, a minute before its
    // real end. An answer without expiresIn is taken as one hour.
    session.expiresAt = Now() + answer.value("expiresIn", 3600.0) - EarlyRefreshSeconds;
    _user = std::move(user);
    Store();
    UserChanged.Raise();
}

Task<> AuthClient::Register(std::string email, std::string password, std::string displayName) {
    json body = json::object();
    body["email"] = email;
    body["password"] = password;
    if (!displayName.empty()) {
        body["displayName"] = displayName;
    }
    const json answer = co_await Call("POST", "/v1/accounts/register", body, std::string());
    TakeSession(answer);
}

Task<> AuthClient::SignIn(json credential) {
    json body = json::object();
    body["credential"] = credential;
    const json answer = co_await Call("POST", "/v1/accounts/signin", body, std::string());
    TakeSession(answer);
}

Task<> AuthClient::Reauthenticate(json credential) {
    if (!_user) {
        throw CloudError("no-session", "Nobody is signed in.");
    }
    // The server is shown both the present session's token and the credential; the new session in
    // its answer replaces the old tokens.
    const std::string token = co_await AccessToken(_user->uid);
    json body = json::object();
    body["credential"] = credential;
    const json answer = co_await Call("POST", "/v1/accounts/reauthenticate", body, token);
    TakeSession(answer);
}

Task<> AuthClient::Link(json credential) {
    json body = json::object();
    body["credential"] = std::move(credential);
    co_await ChangeUser("/v1/accounts/link", std::move(body));
}

Task<> AuthClient::Unlink(std::string providerId) {
    json body = json::object();
    body["providerId"] = std::move(providerId);
    co_await ChangeUser("/v1/accounts/unlink", std::move(body));
}

Task<> AuthClient::ChangeUser(std::string path, json body) {
    if (!_user) {
        throw CloudError("no-session", "Nobody is signed in.");
    }
    // Copied because _user may be reset or replaced by another account while the calls below are
    // suspended.
    const std::string uid = _user->uid;
    const std::string token = co_await AccessToken(uid);
    const json answer = co_await Call("POST", path, body, token);
    // The answer of an account that was signed out meanwhile changes nothing here.
    if (_user && _user->uid == uid && answer.contains("user")) {
        _user = AccountUser::FromJson(answer["user"]);
        Store();
        UserChanged.Raise();
    }
}

void AuthClient::SignOut() {
    if (!_user) {
        return;
    }
    // The entry in _sessions is left alone: without _user pointing at it, Store writes it as
    // retired and AccessToken still serves it.
    _user.reset();
    Store();
    UserChanged.Raise();
}

Task<> AuthClient::DeleteAccount() {
    if (!_user) {
        co_return;
    }
    const std::string uid = _user->uid;
    const std::string token = co_await AccessToken(uid);
    // The server goes first: if this throws, the account and its session remain here unchanged.
    co_await Call("DELETE", "/v1/accounts/me", json(nullptr), token);
    _sessions.erase(uid);
    // Someone else may have signed in while the request was running; that user stays.
    if (_user && _user->uid == uid) {
        _user.reset();
    }
    Store();
    UserChanged.Raise();
}

std::vector<std::string> AuthClient::RetiredUsers() const {
    std::vector<std::string> users;
    for (const auto& [uid, session] : _sessions) {
        // Retired is not a stored flag but follows from _user, so signing in or out changes this
        // list without touching the sessions.
        if (!_user || _user->uid != uid) {
            users.push_back(uid);
        }
    }
    return users;
}

void AuthClient::Release(const std::string& uid) {
    const auto it = _sessions.find(uid);
    // Unknown accounts and the signed-in one are ignored, so calling this twice does no harm and
    // it cannot sign anyone out.
    if (it == _sessions.end() || (_user && _user->uid == uid)) {
        return;
    }
    // Copied before the erase, which destroys the session that holds it.
    const std::string refreshToken = it->second.refreshToken;
    _sessions.erase(it);
    Store();
    // Not awaited; Revoke catches its own failures, so the caller sees the session gone at once
    // whatever the network does.
    Revoke(refreshToken).Forget();
}

Task<> AuthClient::Revoke(std::string refreshToken) {
    // A courtesy to the server; a failure leaves a token that nobody here knows any more.
    try {
        json body = json::object();
        body["refreshToken"] = refreshToken;
        co_await Call("POST", "/v1/accounts/signout", body, std::string());
    } catch (const std::exception& failure) {
        core::Log::Warning(std::string("A signed-out session was not revoked on the server: ") +
                           failure.what());
    }
}

// Returns the cached token, joins a refresh in progress, or starts one, in that order. Passing
// refresh skips the cache but still joins a running refresh, so one session does not send its
// refresh token twice at the same time.
Task<std::string> AuthClient::AccessToken(std::string uid, bool refresh) {
    auto it = _sessions.find(uid);
    if (it == _sessions.end()) {
        throw CloudError("no-session", "This device holds no session of that account.", 401);
    }
    if (!refresh && !it->second.accessToken.empty() && Now() < it->second.expiresAt) {
        co_return it->second.accessToken;
    }
    if (it->second.refreshing) {
        // Only the session may hold the source: were this frame to keep a copy, a client closed
        // mid-refresh would leave the source alive and this frame neither resumed nor destroyed.
        Task<std::string> refreshed = [&waiting = it->second.waiting] {
            async::TaskCompletionSource<std::string> waiter;
            waiting.push_back(waiter);
            return waiter.GetTask();
        }();
        co_return co_await std::move(refreshed);
    }
    co_await Refresh(uid);
    // The iterator from before the wait may be dangling, since the session can be erased while
    // Refresh is suspended.
    it = _sessions.find(uid);
    if (it == _sessions.end()) {
        throw CloudError("no-session", "The session of that account ended.", 401);
    }
    co_return it->second.accessToken;
}

// Exchanges the refresh token for new tokens and answers the callers queued in waiting.
// AccessToken calls it only when no refresh of that session is running.
Task<> AuthClient::Refresh(std::string uid) {
    // This reference is used only up to the request; after the wait the session is looked up
    // afresh.
    Session& session = _sessions.at(uid);
    session.refreshing = true;
    const std::shared_ptr<bool> alive = _alive;
    std::exception_ptr failure;
    json answer;
    try {
        json body = json::object();
        body["refreshToken"] = session.refreshToken;
        answer = co_await Call("POST", "/v1/accounts/token", body, std::string());
    } catch (...) {
        // Held back instead of leaving at once, because the refreshing flag must be cleared and
        // the waiting callers must get the same error.
        failure = std::current_exception();
    }
    if (!*alive) {
        throw CloudError("unavailable", "The account service was closed.");
    }
    auto it = _sessions.find(uid);
    if (it == _sessions.end()) {
        throw CloudError("no-session", "The session of that account ended.", 401);
    }
    // Moved to a local because erasing a lost session below would destroy the list. With the flag
    // cleared as well, a later request can start a new refresh.
    std::vector<async::TaskCompletionSource<std::string>> waiting = std::move(it->second.waiting);
    it->second.waiting.clear();
    it->second.refreshing = false;
    bool lost = false;
    if (!failure) {
        // The answer brings a new refresh token along with the access token; Store saves it so
        // that the next run does not start with the old one.
        it->second.refreshToken = answer.value("refreshToken", std::string());
        it->second.accessToken = answer.value("accessToken", std::string());
        it->second.expiresAt = Now() + answer.value("expiresIn", 3600.0) - EarlyRefreshSeconds;
        if (_user && _user->uid == uid && answer.contains("user")) {
            _user = AccountUser::FromJson(answer["user"]);
        }
        Store();
    } else {
        try {
            std::rethrow_exception(failure);
        } catch (const CloudError& error) {
            // Only these two codes end the session. Others, such as "unavailable" when offline,
            // keep it so that a later call can try again.
            lost = error.Code() == "invalid-refresh-token" || error.Code() == "not-found";
        } catch (...) {
        }
    }
    if (lost) {
        // Revoked or deleted elsewhere: this device can no longer act for the account.
        core::Log::Warning("The session of account " + uid + " ended on the server; sign in again.");
        _sessions.erase(uid);
        // A lost retired session leaves the signed-in user untouched, though UserChanged is raised
        // in both cases.
        if (_user && _user->uid == uid) {
            _user.reset();
        }
        Store();
        UserChanged.Raise();
    }
    for (const auto& waiter : waiting) {
        if (failure) {
            waiter.SetException(failure);
        } else {
            waiter.SetResult(_sessions.at(uid).accessToken);
        }
    }
    // Passes the error on to the AccessToken call that started this refresh, which is not among
    // the waiters.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace engine::net
