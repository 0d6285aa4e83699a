#pragma once
// A stand-in for Google's and Apple's sign-in issuers on machines without the internet: it signs ID
// tokens for named test identities with an RSA key made at start and never stored.
#include "server/auth/JwksKeySet.h"
#include "server/auth/RsaKey.h"
#include "server/core/Clock.h"

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace server {

class DevIssuer {
public:
    // `baseUrl`: where this server is reached, such as "http://127.0.0.1:8787".
    DevIssuer(std::string baseUrl, const Clock& clock);

    // "google" or "apple" to the issuer's URL, the value of its tokens' "iss".
    std::string IssuerUrl(const std::string& provider) const;
    nlohmann::json Metadata(const std::string& provider) const;
    nlohmann::json Jwks() const;
    std::shared_ptr<KeySource> Keys() const { return _keys; }
    // Throws ApiError `invalid-argument` for an unknown provider or a bad identity name.
    std::string IssueToken(const std::string& provider, const nlohmann::json& request,
                           const std::string& defaultAudience) const;

    // The browser step of a sign-in with PKCE: checks the request and gives the code that the
    // loopback redirect carries. The identity is `login_hint` ("player" when absent).
    struct AuthorizeRequest {
        std::string clientId, redirectUri, state, codeChallenge, codeChallengeMethod, nonce, loginHint;
    };
    // Throws ApiError `invalid-argument` for a redirect off this machine or a request without PKCE.
    std::string Authorize(const std::string& provider, const AuthorizeRequest& request,
                          const std::string& audience);
    // The token endpoint's code exchange; each code works once, within a minute. Throws ApiError
    // `invalid-grant` for a wrong, used or expired code or verifier.
    std::string ExchangeCode(const std::string& provider, const std::string& code,
                             const std::string& verifier, const std::string& redirectUri,
                             const std::string& clientId, const std::string& audience);

private:
    struct PendingCode {
        std::string provider, clientId, redirectUri, codeChallenge, nonce, identity;
        int64_t expiresAt = 0;
    };
    std::mutex _codesMutex;
    std::map<std::string, PendingCode> _codes;
    std::string _baseUrl;
    const Clock& _clock;
    std::shared_ptr<RsaKey> _key;
    std::string _keyId;
    std::shared_ptr<JwksKeySet> _keys;
};

} // namespace server
