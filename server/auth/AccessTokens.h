#pragma once
// The server's own short-lived access tokens: HS256 JWTs under the deployment's signing key.
#include "server/core/Clock.h"

#include <string>

namespace server {

struct AccessClaims {
    std::string Uid;
    std::string SessionId;
    int64_t AuthTime = 0; // seconds: the sign-in behind this token
};

class AccessTokens {
public:
    AccessTokens(std::string key, int64_t lifetimeSeconds, const Clock& clock);

    std::string Issue(const AccessClaims& claims) const;
    // Throws ApiError `token-expired` or `unauthenticated`.
    AccessClaims Verify(const std::string& token) const;
    int64_t Lifetime() const { return _lifetime; }

    // Reads the key file, or makes it (32 random bytes, hex, mode 0600) when it does not exist.
    // Instances that start together agree on one file: the first to link it wins.
    static std::string LoadOrCreateKey(const std::string& path);

private:
    std::string _key;
    int64_t _lifetime;
    const Clock& _clock;
};

} // namespace server
