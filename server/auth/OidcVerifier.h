#pragma once
// Checks an OpenID Connect ID token of one issuer: RS256 signature against the issuer's keys, the
// issuer, the audience, the expiry and, for issuers that bind one, the nonce.
#include "server/auth/KeySource.h"
#include "server/core/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace server {

struct OidcIdentity {
    std::string Subject;
    std::string Email;
    std::string DisplayName;
};

class OidcVerifier {
public:
    struct Settings {
        std::string ProviderId;           // "google.com" or "apple.com"
        std::vector<std::string> Issuers; // accepted values of "iss"
        std::vector<std::string> Audiences;
        // Apple binds the sign-in to a nonce: the token's "nonce" is the SHA-256 hex of the raw one.
        bool RequireNonce = false;
    };

    OidcVerifier(Settings settings, std::shared_ptr<KeySource> keys, const Clock& clock);
    const Settings& Config() const { return _settings; }

    // Throws ApiError `invalid-credential` naming the check that failed.
    OidcIdentity Verify(const std::string& idToken, const std::string& rawNonce) const;

private:
    Settings _settings;
    std::shared_ptr<KeySource> _keys;
    const Clock& _clock;
};

} // namespace server
