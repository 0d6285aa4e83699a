#include "server/dev/DevIssuer.h"

#include "server/auth/Jwt.h"
#include "server/core/ApiError.h"
#include "server/core/Crypto.h"

namespace server {

using nlohmann::json;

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
            {"response_types_supported", {"id_token"}},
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
    std::string identity = request.is_object() ? request.value("identity", "") : "";
    bool valid = !identity.empty() && identity.size() <= 32;
    for (char c : identity)
        valid = valid && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
    if (!valid)
        throw ApiError(400, "invalid-argument", "An identity is 1 to 32 of a-z, 0-9, _ and -.");
    std::string name = identity;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    int64_t now = _clock.NowSeconds();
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
    std::string input = Jwt::EncodePart(header) + "." + Jwt::EncodePart(claims);
    return input + "." + Crypto::Base64UrlEncode(_key->SignRs256(input));
}

} // namespace server
