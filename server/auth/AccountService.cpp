/*
 * Handles accounts, their sign-in credentials and their sessions, with the store holding the state
 * and ApiError carrying the refusals. For a sign-in, OwnerOf resolves the credential to an
 * account, NewSession creates the session and SessionJson issues the access token beside a refresh
 * token. Passwords and refresh tokens are hashed before they go to the store. Link and Delete
 * first pass RequireRecent, which relies on the sign-in time carried in the token, and
 * Reauthenticate renews that time.
 */
#include "server/auth/AccountService.h"

#include "server/auth/PasswordHasher.h"
#include "server/core/ApiError.h"
#include "server/core/Crypto.h"

#include <algorithm>
#include <climits>

namespace server {

using nlohmann::json;

namespace {
const char* kPassword = "password";
const char* kServiceProvider = "bristle";
constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 1024;
constexpr size_t kMaxDisplayName = 100;

// Null counts as missing. With required false a missing field gives an empty string, but a value
// of another type is still an error.
std::string Field(const json& body, const char* name, bool required = true) {
    if (!body.is_object() || !body.contains(name) || body[name].is_null()) {
        if (required)
            throw ApiError(400, "invalid-argument", std::string("The field \"") + name + "\" is missing.");
        return {};
    }
    if (!body[name].is_string())
        throw ApiError(400, "invalid-argument", std::string("The field \"") + name + "\" must be a text.");
    return body[name].get<std::string>();
}

const json& Object(const json& body, const char* name) {
    if (!body.is_object() || !body.contains(name) || !body[name].is_object())
        throw ApiError(400, "invalid-argument", std::string("The field \"") + name + "\" must be an object.");
    return body[name];
}

std::string NormalEmail(std::string email) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    email.erase(email.begin(), std::find_if(email.begin(), email.end(), notSpace));
    email.erase(std::find_if(email.rbegin(), email.rend(), notSpace).base(), email.end());
    std::transform(email.begin(), email.end(), email.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto at = email.find('@');
    bool valid =
        email.size() <= 254 && at != std::string::npos && at > 0 && email.find('@', at + 1) == email.npos &&
        email.find('.', at + 2) != email.npos && email.back() != '.' &&
        std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    if (!valid)
        throw ApiError(400, "invalid-email", "The e-mail address is badly formatted.");
    return email;
}

void CheckPassword(const std::string& password) {
    if (password.size() < kMinPassword)
        throw ApiError(400, "weak-password", "Password should be at least 6 characters.");
    if (password.size() > kMaxPassword)
        throw ApiError(400, "weak-password", "Password should be at most 1024 characters.");
}

std::string CheckDisplayName(std::string name) {
    if (name.size() > kMaxDisplayName)
        throw ApiError(400, "invalid-argument", "The display name is longer than 100 bytes.");
    return name;
}

// One answer for both an unknown address and a wrong password, so the reply does not tell which it
// was.
ApiError WrongPassword() {
    return ApiError(401, "invalid-credential", "The e-mail address or password is wrong.");
}
} // namespace

AccountService::AccountService(Store& store, ChangeHub& hub, const AccessTokens& tokens, const Clock& clock,
                               int64_t recentAuthSeconds)
    : _store(store), _hub(hub), _tokens(tokens), _clock(clock), _recentAuth(recentAuthSeconds) {}

void AccountService::SetVerifier(std::shared_ptr<OidcVerifier> verifier) {
    // std::move is only a cast, so the provider id is read before the assignment empties the
    // pointer. A second verifier for the same provider replaces the first.
    _verifiers[verifier->Config().ProviderId] = std::move(verifier);
}

// The scheme is matched exactly, case and single space included. An empty or short header compares
// unequal, so substr is reached only with the prefix present.
AccessClaims AccountService::Authenticate(const std::string& authorization) const {
    static const std::string prefix = "Bearer ";
    if (authorization.compare(0, prefix.size(), prefix) != 0)
        throw ApiError(401, "unauthenticated", "The request has no access token.");
    return _tokens.Verify(authorization.substr(prefix.size()));
}

// The service's own entry comes first, followed by one for each credential. Secrets are left out,
// and for a password the listed uid is the e-mail address, since Register and Link store that as
// its Subject.
json AccountService::UserJson(const Account& account) {
    json providers = json::array({{{"providerId", kServiceProvider}, {"uid", account.Uid}}});
    for (const auto& c : account.Credentials) {
        json entry = {{"providerId", c.ProviderId}, {"uid", c.Subject}, {"email", c.Email}};
        if (!c.DisplayName.empty())
            entry["displayName"] = c.DisplayName;
        providers.push_back(std::move(entry));
    }
    return {{"uid", account.Uid},
            {"displayName", account.DisplayName},
            {"email", account.Email},
            {"providers", std::move(providers)}};
}

json AccountService::UserOf(const std::string& uid) {
    auto account = _store.GetAccount(uid);
    if (!account)
        throw ApiError(404, "not-found", "The account no longer exists.");
    return UserJson(*account);
}

json AccountService::SessionJson(const std::string& uid, const SessionRecord& session,
                                 const std::string& refresh) {
    return {{"uid", uid},
            {"accessToken", _tokens.Issue({uid, session.Id, session.AuthTime})},
            {"expiresIn", _tokens.Lifetime()},
            {"refreshToken", refresh},
            {"user", UserOf(uid)}};
}

// The refresh token leaves in the reply in clear while the store gets only its SHA-256, so it
// cannot be read back later. The session's sign-in time is the current time, which is what
// RequireRecent later measures from.
json AccountService::NewSession(const std::string& uid) {
    SessionRecord session{Crypto::RandomToken(16), uid, _clock.NowSeconds()};
    std::string refresh = Crypto::RandomToken(32);
    _store.CreateSession(session, Crypto::Sha256Hex(refresh), _clock.NowSeconds());
    return SessionJson(uid, session, refresh);
}

// The limit itself still passes: with 300 seconds allowed, a sign-in 300 seconds old is accepted
// and one 301 seconds old is refused.
void AccountService::RequireRecent(const AccessClaims& claims) const {
    if (_clock.NowSeconds() - claims.AuthTime > _recentAuth)
        throw ApiError(
            403, "requires-recent-login",
            "This operation is sensitive and requires a recent sign-in: reauthenticate and try again.");
}

OidcIdentity AccountService::VerifyToken(const std::string& providerId, const json& credential) {
    auto verifier = _verifiers.find(providerId);
    if (verifier == _verifiers.end())
        throw ApiError(400, "provider-disabled",
                       "Sign-in with " + providerId + " is not configured on this server.");
    return verifier->second->Verify(Field(credential, "idToken"), Field(credential, "rawNonce", false));
}

// Proves the credential and finds its account. A password either gives a uid or throws, leaving
// identity unset; nullopt means a verified Google or Apple identity that has no account yet. The
// caller gets providerId filled in both cases.
std::optional<std::string> AccountService::OwnerOf(const json& credential, OidcIdentity& identity,
                                                   std::string& providerId) {
    providerId = Field(credential, "providerId");
    if (providerId == kPassword) {
        std::string email = NormalEmail(Field(credential, "email"));
        std::string password = Field(credential, "password");
        auto found = _store.FindCredential(kPassword, email);
        if (!found) {
            PasswordHasher::VerifyNothing(password);
            throw WrongPassword();
        }
        if (!PasswordHasher::Verify(found->Secret, password))
            throw WrongPassword();
        return found->Uid;
    }
    if (providerId != "google.com" && providerId != "apple.com")
        throw ApiError(400, "invalid-argument", "Unknown provider \"" + providerId + "\".");
    identity = VerifyToken(providerId, credential);
    // The lookup is by Subject, not by e-mail, so an identity is not joined to an existing account
    // merely because the addresses match.
    if (auto found = _store.FindCredential(providerId, identity.Subject))
        return found->Uid;
    return std::nullopt;
}

json AccountService::Register(const json& body) {
    std::string email = NormalEmail(Field(body, "email"));
    std::string password = Field(body, "password");
    CheckPassword(password);
    std::string name = CheckDisplayName(Field(body, "displayName", false));
    // The account's time is in milliseconds, session times are in seconds. The name belongs to the
    // account, so the credential's own name stays empty.
    Account account{Crypto::RandomToken(21), name, email, _clock.NowMillis(), {}};
    Credential credential{kPassword, email, account.Uid, email, "", PasswordHasher::Hash(password)};
    if (!_store.CreateAccount(account, credential))
        throw ApiError(409, "email-already-in-use",
                       "The e-mail address is already associated with another account.");
    return NewSession(account.Uid);
}

json AccountService::SignIn(const json& body) {
    const json& credential = Object(body, "credential");
    OidcIdentity identity;
    std::string providerId;
    // Passwords either return here or have thrown in OwnerOf, so the code below handles only
    // verified outside identities without an account.
    if (auto uid = OwnerOf(credential, identity, providerId))
        return NewSession(*uid);
    // A Google or Apple identity seen for the first time makes its account.
    std::string name = CheckDisplayName(identity.DisplayName.empty() ? Field(credential, "displayName", false)
                                                                     : identity.DisplayName);
    Account account{Crypto::RandomToken(21), name, identity.Email, _clock.NowMillis(), {}};
    Credential link{providerId, identity.Subject, account.Uid, identity.Email, name, ""};
    if (_store.CreateAccount(account, link))
        return NewSession(account.Uid);
    // Two first sign-ins of one identity raced; the other made the account.
    if (auto found = _store.FindCredential(providerId, identity.Subject))
        return NewSession(found->Uid);
    throw ApiError(503, "unavailable", "The account could not be created; try again.");
}

// Does not use OwnerOf, because the credential may be new; AddCredential decides whether it is
// free. A new password is checked for length and hashed here as in Register.
json AccountService::Link(const AccessClaims& claims, const json& body) {
    RequireRecent(claims);
    const json& credential = Object(body, "credential");
    std::string providerId = Field(credential, "providerId");
    Credential link;
    if (providerId == kPassword) {
        std::string email = NormalEmail(Field(credential, "email"));
        std::string password = Field(credential, "password");
        CheckPassword(password);
        link = {kPassword, email, claims.Uid, email, "", PasswordHasher::Hash(password)};
    } else if (providerId == "google.com" || providerId == "apple.com") {
        OidcIdentity identity = VerifyToken(providerId, credential);
        std::string name =
            identity.DisplayName.empty() ? Field(credential, "displayName", false) : identity.DisplayName;
        link = {providerId, identity.Subject, claims.Uid, identity.Email, CheckDisplayName(name), ""};
    } else {
        throw ApiError(400, "invalid-argument", "Unknown provider \"" + providerId + "\".");
    }
    // AlreadyLinked counts as success, so repeating a request is harmless. The conflicts are kept
    // apart: a credential owned by another account, or a provider this account already uses.
    switch (_store.AddCredential(link)) {
    case Store::LinkResult::Linked:
    case Store::LinkResult::AlreadyLinked:
        break;
    case Store::LinkResult::OwnedByAnother:
        if (providerId == kPassword)
            throw ApiError(409, "email-already-in-use",
                           "The e-mail address is already associated with another account.");
        throw ApiError(409, "credential-already-in-use",
                       "This credential is already associated with a different user account.");
    case Store::LinkResult::ProviderTaken:
        throw ApiError(409, "provider-already-linked",
                       "This account already has a " + providerId + " sign-in; unlink it first.");
    case Store::LinkResult::NoAccount:
        throw ApiError(404, "not-found", "The account no longer exists.");
    }
    return {{"user", UserOf(claims.Uid)}};
}

json AccountService::Reauthenticate(const AccessClaims& claims, const json& body) {
    const json& credential = Object(body, "credential");
    OidcIdentity identity;
    std::string providerId;
    auto uid = OwnerOf(credential, identity, providerId);
    if (!uid || *uid != claims.Uid)
        throw ApiError(401, "user-mismatch", "The credential belongs to another account.");
    // The old session is dropped only after the credential has been proven to lead to the same
    // uid, and the new one carries a fresh sign-in time. A token without a session id has none to
    // delete.
    if (!claims.SessionId.empty())
        _store.DeleteSessionById(claims.SessionId);
    return NewSession(claims.Uid);
}

// The store checks and removes in a single call, and its LastCredential result keeps an account
// from losing its only way to sign in.
json AccountService::Unlink(const AccessClaims& claims, const json& body) {
    std::string providerId = Field(body, "providerId");
    switch (_store.RemoveCredential(claims.Uid, providerId)) {
    case Store::UnlinkResult::Unlinked:
        break;
    case Store::UnlinkResult::NotLinked:
        throw ApiError(400, "no-such-provider", "The account has no " + providerId + " sign-in.");
    case Store::UnlinkResult::LastCredential:
        throw ApiError(400, "failed-precondition",
                       "This is the account's only sign-in method; link another before unlinking it.");
    case Store::UnlinkResult::NoAccount:
        throw ApiError(404, "not-found", "The account no longer exists.");
    }
    return {{"user", UserOf(claims.Uid)}};
}

// Swaps the old hash for the new one in a single store call. The access token takes its sign-in
// time from the returned session, not from the clock, so refreshing does not count as a recent
// sign-in.
json AccountService::Refresh(const json& body) {
    std::string old = Field(body, "refreshToken");
    std::string refresh = Crypto::RandomToken(32);
    auto session =
        _store.RotateSession(Crypto::Sha256Hex(old), Crypto::Sha256Hex(refresh), _clock.NowSeconds());
    if (!session)
        throw ApiError(401, "invalid-refresh-token", "The refresh token is unknown, used or revoked.");
    return SessionJson(session->Uid, *session, refresh);
}

// The refresh token is hashed the way NewSession stored it. Access tokens already issued stay
// usable until they expire.
void AccountService::SignOut(const json& body) {
    _store.DeleteSession(Crypto::Sha256Hex(Field(body, "refreshToken")));
}

json AccountService::Me(const AccessClaims& claims) {
    return {{"user", UserOf(claims.Uid)}};
}

// An empty name is accepted; a missing or null one is not.
json AccountService::SetDisplayName(const AccessClaims& claims, const json& body) {
    if (!_store.SetDisplayName(claims.Uid, CheckDisplayName(Field(body, "displayName"))))
        throw ApiError(404, "not-found", "The account no longer exists.");
    return {{"user", UserOf(claims.Uid)}};
}

void AccountService::Delete(const AccessClaims& claims) {
    RequireRecent(claims);
    if (!_store.DeleteAccount(claims.Uid))
        throw ApiError(404, "not-found", "The account no longer exists.");
    // Published only once the store has confirmed the deletion; a failed one has thrown before
    // this.
    _hub.Publish(claims.Uid, INT64_MAX);
}

} // namespace server
