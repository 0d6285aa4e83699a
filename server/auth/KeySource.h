#pragma once
// Where an issuer's public keys come from: a JWK set fetched from the issuer, or handed over directly.
#include "server/auth/RsaKey.h"

#include <memory>
#include <string>

namespace server {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Empty when the issuer has no key with that id.
    virtual std::shared_ptr<RsaKey> Find(const std::string& keyId) = 0;
};

} // namespace server
