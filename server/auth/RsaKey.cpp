/*
 * Wraps an OpenSSL key handle to build, sign with, verify with and export RSA keys. FromJwk and
 * PublicJwk are opposites: one reads the modulus and exponent from base64url text, the other
 * writes them back. Each object owns its handle and frees it in the destructor, which is why
 * copying is disabled and the factories hand out shared pointers.
 */
#include "server/auth/RsaKey.h"

#include "server/core/Crypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <stdexcept>
#include <vector>

namespace server {

namespace {
// Returns the number as big-endian bytes without leading zeros, the form a JWK wants; the exponent
// 65537 becomes 01 00 01, which encodes as AQAB.
std::string BigNumParam(EVP_PKEY* key, const char* name) {
    // Starting from null makes OpenSSL allocate the number, which is then ours to free.
    BIGNUM* number = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &number))
        throw std::runtime_error("cannot read the RSA key");
    std::vector<unsigned char> bytes(static_cast<size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return {bytes.begin(), bytes.end()};
}
} // namespace

RsaKey::~RsaKey() {
    EVP_PKEY_free(_key);
}

std::shared_ptr<RsaKey> RsaKey::Generate(int bits) {
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (!key)
        throw std::runtime_error("cannot generate an RSA key");
    return std::shared_ptr<RsaKey>(new RsaKey(key));
}

std::shared_ptr<RsaKey> RsaKey::FromJwk(const nlohmann::json& jwk) {
    if (!jwk.is_object() || jwk.value("kty", "") != "RSA" || !jwk.contains("n") || !jwk.contains("e") ||
        !jwk["n"].is_string() || !jwk["e"].is_string())
        return nullptr;
    std::string n, e;
    // The size is in bytes: 256 * 8 = 2048 bits.
    if (!Crypto::Base64UrlDecode(jwk["n"].get<std::string>(), n) ||
        !Crypto::Base64UrlDecode(jwk["e"].get<std::string>(), e) || n.size() < 256)
        return nullptr; // under 2048 bits is not a key anyone should accept
    BIGNUM* modulus =
        BN_bin2bn(reinterpret_cast<const unsigned char*>(n.data()), static_cast<int>(n.size()), nullptr);
    BIGNUM* exponent =
        BN_bin2bn(reinterpret_cast<const unsigned char*>(e.data()), static_cast<int>(e.size()), nullptr);
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, modulus);
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, exponent);
    // The builder keeps pointers to the two numbers until this call copies them, so they are freed
    // only afterwards.
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    EVP_PKEY* key = nullptr;
    bool ok = context && params && EVP_PKEY_fromdata_init(context) > 0 &&
              EVP_PKEY_fromdata(context, &key, EVP_PKEY_PUBLIC_KEY, params) > 0;
    // Reached on success and failure alike; these free functions accept null.
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(modulus);
    BN_free(exponent);
    if (!ok)
        return nullptr;
    return std::shared_ptr<RsaKey>(new RsaKey(key));
}

bool RsaKey::VerifyRs256(const std::string& data, const std::string& signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Only 1 means a match: OpenSSL returns 0 for a wrong signature and may return a negative
    // value for other errors. The default RSA padding, PKCS #1 v1.5, is the one RS256 names.
    bool ok =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, _key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return ok;
}

std::string RsaKey::SignRs256(const std::string& data) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t length = 0;
    std::string signature;
    // The first call, without a buffer, asks for the largest signature size; the second signs and
    // sets the real length.
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, _key) == 1 &&
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) == 1) {
        signature.resize(length);
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
            signature.clear();
        signature.resize(length);
    }
    EVP_MD_CTX_free(context);
    if (signature.empty())
        throw std::runtime_error("cannot sign with the RSA key");
    return signature;
}

// Only the modulus and exponent are exported, so a generated key keeps its private part to itself.
nlohmann::json RsaKey::PublicJwk(const std::string& keyId) const {
    return {{"kty", "RSA"},
            {"use", "sig"},
            {"alg", "RS256"},
            {"kid", keyId},
            {"n", Crypto::Base64UrlEncode(BigNumParam(_key, OSSL_PKEY_PARAM_RSA_N))},
            {"e", Crypto::Base64UrlEncode(BigNumParam(_key, OSSL_PKEY_PARAM_RSA_E))}};
}

} // namespace server
