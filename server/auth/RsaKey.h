#pragma once
// An RSA key for RS256 signatures: public keys from a JWK's modulus and exponent, private keys
// made fresh for the development issuer.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

struct evp_pkey_st;

namespace server {

class RsaKey {
public:
    static std::shared_ptr<RsaKey> Generate(int bits);
    // Empty when the JWK is not an RSA key with a modulus and exponent.
    static std::shared_ptr<RsaKey> FromJwk(const nlohmann::json& jwk);
    ~RsaKey();
    RsaKey(const RsaKey&) = delete;
    RsaKey& operator=(const RsaKey&) = delete;

    bool VerifyRs256(const std::string& data, const std::string& signature) const;
    std::string SignRs256(const std::string& data) const;
    // The public part as a JWK (kty, n, e) with the given key id.
    nlohmann::json PublicJwk(const std::string& keyId) const;

private:
    explicit RsaKey(evp_pkey_st* key) : _key(key) {}
    evp_pkey_st* _key;
};

} // namespace server
