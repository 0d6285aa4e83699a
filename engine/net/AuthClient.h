#pragma once
// The account service of the game's server, as a client: register, sign in with a credential, link,
// reauthenticate, unlink, sign out, delete. The signed-in user is remembered between runs in a file of
// the profile folder that only the user may read (mode 0600), written atomically; the refresh token
// in it is never logged. Access tokens live in memory only and are refreshed when they run out.
//
// A signed-out session is kept ("retired") until its owner says it is no longer needed, so that writes
// the device still holds for that account can be sent; Release then revokes it on the server.
//
// Failures are CloudError (the server's code, or "unavailable" without an answer).

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::net {

class HttpClient;

struct AccountUser {
    std::string uid;
    std::string displayName;
    std::string email;
    // The service's own base entry first, then the linked sign-in methods.
    std::vector<std::string> providerIds;

    static AccountUser FromJson(const nlohmann::json& user);
};

class AuthClient final {
public:
    struct Settings {
        std::string baseUrl;
        std::filesystem::path accountFile;
        double requestSeconds = 15.0;
    };

    explicit AuthClient(Settings settings);
    ~AuthClient();
    AuthClient(const AuthClient&) = delete;
    AuthClient& operator=(const AuthClient&) = delete;

    const std::optional<AccountUser>& CurrentUser() const { return _user; }

    async::Task<> Register(std::string email, std::string password, std::string displayName = {});
    // Signs in with a credential ({"providerId": ...}, as the server takes it).
    async::Task<> SignIn(nlohmann::json credential);
    async::Task<> Link(nlohmann::json credential);
    async::Task<> Reauthenticate(nlohmann::json credential);
    async::Task<> Unlink(std::string providerId);
    // At once and without the network: the session is retired (see above).
    void SignOut();
    // Deletes the account on the server and forgets it here.
    async::Task<> DeleteAccount();

    // An access token of `uid`'s session (the signed-in one or a retired one), refreshed when it ran
    // out or when `refresh`. Fails with "no-session" when the device holds none for that user.
    async::Task<std::string> AccessToken(std::string uid, bool refresh = false);
    // Users whose retired sessions are still kept.
    std::vector<std::string> RetiredUsers() const;
    // Revokes and forgets a retired session.
    void Release(const std::string& uid);

    // Raised when the signed-in user or their links change.
    core::Event<> UserChanged;

private:
    struct Session {
        std::string refreshToken;
        std::string accessToken;
        double expiresAt = 0.0; // steady seconds
        std::vector<async::TaskCompletionSource<std::string>> waiting;
        bool refreshing = false;
    };

    async::Task<nlohmann::json> Call(std::string method, std::string path, nlohmann::json body,
                                     std::string token);
    void TakeSession(const nlohmann::json& session);
    async::Task<> ChangeUser(std::string path, nlohmann::json body);
    async::Task<> Refresh(std::string uid);
    async::Task<> Revoke(std::string refreshToken);
    void Load();
    void Store() const;

    Settings _settings;
    std::unique_ptr<HttpClient> _http;
    std::shared_ptr<bool> _alive;
    std::optional<AccountUser> _user;
    std::map<std::string, Session> _sessions; // by uid: the current one and the retired ones
};

} // namespace engine::net
