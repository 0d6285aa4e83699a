/*
 * Signs RS256 ID tokens for named test identities and publishes the public half of the key, so
 * that sign-in works without a real provider. IssueToken does the signing. Authorize and
 * ExchangeCode put a PKCE code flow in front of it: the first files a pending code, the second
 * takes it out again and turns it into a token. The pending codes are the only state that changes
 * after construction, and both methods reach them under _codesMutex. Tokens from an earlier run do
 * not verify here, because each instance generates its own key.
 */
#include "server/dev/DevIssuer.h"

#include "server/auth/Jwt.h"
#include "server/core/ApiError.h"
#include "server/core/Crypto.h"

namespace server {

using nlohmann::json;

// The initializers run in the order the class declares its members: Jwks() reads _key and _keyId,
// so both must stay declared before _keys. The clock is held by reference and must outlive the
// issuer.
DevIssuer::DevIssuer(std::string baseUrl, const Clock& clock)
    : _baseUrl(std::move(baseUrl)), _clock(clock), _key(RsaKey::Generate(2048)),
      _keyId("dev-" + Crypto::RandomToken(6)), _keys(std::make_shared<JwksKeySet>(Jwks())) {}

std::string DevIssuer::IssuerUrl(const std::string& provider) const {
    return _baseUrl + "/dev/issuer/" + provider;
}

json DevIssuer::Metadata(const std::string& provider) const {
    return {{"issuer", IssuerUrl(provider)},
            {"jwks_uri", IssuerUrl(provider) + "/jwks"},
            {"token_endpoint", IssuerUrl(provider) + "/token"},
            {"authorization_endpoint", IssuerUrl(provider) + "/authorize"},
            {"response_types_supported", {"code", "id_token"}},
            {"code_challenge_methods_supported", {"S256"}},
            {"subject_types_supported", {"public"}},
            {"id_token_signing_alg_values_supported", {"RS256"}}};
}

json DevIssuer::Jwks() const {
    return {{"keys", json::array({_key->PublicJwk(_keyId)})}};
}

std::string DevIssuer::IssueToken(const std::string& provider, const json& request,
                                  const std::string& defaultAudience) const {
    if (provider != "google" && provider != "apple")
        throw ApiError(404, "not-found", "The development issuer knows only google and apple.");
    // Anything but an object leaves the identity empty and is refused below, so the later lookups
    // in `request` only ever meet an object.
    std::string identity = request.is_object() ? request.value("identity", "") : "";
    bool valid = !identity.empty() && identity.size() <= 32;
    for (char c : identity)
        valid = valid && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
    if (!valid)
        throw ApiError(400, "invalid-argument", "An identity is 1 to 32 of a-z, 0-9, _ and -.");
    std::string name = identity;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    int64_t now = _clock.NowSeconds();
    // The lifetime is taken as given: at time 1000, an expiresIn of -60 gives exp 940, a token
    // that has already expired.
    int64_t lifetime = request.value("expiresIn", int64_t{3600});
    json claims = {{"iss", IssuerUrl(provider)}, {"aud", request.value("audience", defaultAudience)},
                   {"sub", "dev-" + identity},   {"email", identity + "@example.test"},
                   {"email_verified", true},     {"iat", now},
                   {"exp", now + lifetime}};
    // Apple's tokens carry no name; the app hears it from the sign-in dialog instead.
    if (provider == "google")
        claims["name"] = name;
    if (request.contains("nonce") && request["nonce"].is_string())
        claims["nonce"] = request["nonce"];
    json header = {{"alg", "RS256"}, {"typ", "JWT"}, {"kid", _keyId}};
    // The signature covers exactly these bytes, the two encoded parts with the dot between them,
    // so they are built once and reused in the result.
    std::string input = Jwt::EncodePart(header) + "." + Jwt::EncodePart(claims);
    return input + "." + Crypto::Base64UrlEncode(_key->SignRs256(input));
}

namespace {

bool IsLoopbackRedirect(const std::string& uri) {
    for (const char* prefix : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"}) {
        if (uri.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string DevIssuer::Authorize(const std::string& provider, const AuthorizeRequest& request,
                                 const std::string& audience) {
    if (provider != "google" && provider != "apple")
        throw ApiError(404, "not-found", "The development issuer knows only google and apple.");
    // Codes go only to a program on this machine, as the loopback flow for installed apps has it.
    if (!IsLoopbackRedirect(request.redirectUri))
        throw ApiError(400, "invalid-argument", "The redirect must go to a loopback address.");
    if (request.codeChallengeMethod != "S256" || request.codeChallenge.empty())
        throw ApiError(400, "invalid-argument", "A code challenge (S256) is required.");
    if (request.clientId != audience)
        throw ApiError(400, "invalid-argument", "Unknown client id.");
    std::string identity = request.loginHint.empty() ? "player" : request.loginHint;
    // The signed token is dropped. A malformed login hint throws here, before a code is stored for
    // it.
    IssueToken(provider, {{"identity", identity}}, audience); // checks the identity's form
    std::string code = Crypto::RandomToken(24);
    std::lock_guard lock(_codesMutex);
    int64_t now = _clock.NowSeconds();
    // Expired codes are swept on each new request, which keeps abandoned sign-ins from piling up
    // without a timer.
    std::erase_if(_codes, [now](const auto& entry) { return entry.second.expiresAt < now; });
    _codes[code] = {provider, request.clientId, request.redirectUri, request.codeChallenge, request.nonce,
                    identity, now + 60};
    return code;
}

std::string DevIssuer::ExchangeCode(const std::string& provider, const std::string& code,
                                    const std::string& verifier, const std::string& redirectUri,
                                    const std::string& clientId, const std::string& audience) {
    PendingCode pending;
    {
        std::lock_guard lock(_codesMutex);
        auto it = _codes.find(code);
        if (it == _codes.end())
            throw ApiError(400, "invalid-grant", "Unknown or used authorization code.");
        pending = it->second;
        // The code is spent before the checks below, so a failed exchange uses it up too, and of
        // two simultaneous exchanges only one finds it. Signing then happens outside the lock.
        _codes.erase(it);
    }
    // A code issued at second 1000 expires at 1060: it still passes at 1060 and fails from 1061
    // on.
    if (pending.expiresAt < _clock.NowSeconds() || pending.provider != provider ||
        pending.redirectUri != redirectUri || pending.clientId != clientId)
        throw ApiError(400, "invalid-grant", "The authorization code does not match this request.");
    if (Crypto::Base64UrlEncode(Crypto::Sha256(verifier)) != pending.codeChallenge)
        throw ApiError(400, "invalid-grant", "The code verifier does not match the challenge.");
    json request = {{"identity", pending.identity}};
    if (!pending.nonce.empty())
        request["nonce"] = pending.nonce;
    return IssueToken(provider, request, audience);
}

} // namespace server
