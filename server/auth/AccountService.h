#pragma once
// Accounts: registration and sign-in with e-mail and password or an ID token, linking and unlinking
// sign-in methods, sessions (access tokens and rotating refresh tokens), and deletion.
#include "server/auth/AccessTokens.h"
#include "server/auth/OidcVerifier.h"
#include "server/store/Store.h"
#include "server/tree/ChangeHub.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace server {

class AccountService {
public:
    AccountService(Store& store, ChangeHub& hub, const AccessTokens& tokens, const Clock& clock,
                   int64_t recentAuthSeconds);

    // "google.com" or "apple.com"; a provider without a verifier refuses its sign-ins.
    void SetVerifier(std::shared_ptr<OidcVerifier> verifier);

    // From an "Authorization: Bearer ..." header value.
    AccessClaims Authenticate(const std::string& authorization) const;

    nlohmann::json Register(const nlohmann::json& body);
    nlohmann::json SignIn(const nlohmann::json& body);
    nlohmann::json Link(const AccessClaims& claims, const nlohmann::json& body);
    nlohmann::json Reauthenticate(const AccessClaims& claims, const nlohmann::json& body);
    nlohmann::json Unlink(const AccessClaims& claims, const nlohmann::json& body);
    nlohmann::json Refresh(const nlohmann::json& body);
    void SignOut(const nlohmann::json& body);
    nlohmann::json Me(const AccessClaims& claims);
    nlohmann::json SetDisplayName(const AccessClaims& claims, const nlohmann::json& body);
    void Delete(const AccessClaims& claims);

    static nlohmann::json UserJson(const Account& account);

private:
    // The account that a credential signs in to, or empty when it has none yet; `identity` is
    // filled for ID-token credentials.
    std::optional<std::string> OwnerOf(const nlohmann::json& credential, OidcIdentity& identity,
                                       std::string& providerId);
    OidcIdentity VerifyToken(const std::string& providerId, const nlohmann::json& credential);
    nlohmann::json NewSession(const std::string& uid);
    nlohmann::json SessionJson(const std::string& uid, const SessionRecord& session,
                               const std::string& refresh);
    nlohmann::json UserOf(const std::string& uid);
    void RequireRecent(const AccessClaims& claims) const;

    Store& _store;
    ChangeHub& _hub;
    const AccessTokens& _tokens;
    const Clock& _clock;
    int64_t _recentAuth;
    std::map<std::string, std::shared_ptr<OidcVerifier>> _verifiers;
};

} // namespace server
