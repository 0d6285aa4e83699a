/*
 * Turns an ID token into an identity through a chain of checks, each of which throws a 401 on
 * failure. The key is looked up by the header's key id and the signature is checked before any
 * claim is read, so issuer, audience, times, subject and nonce are judged on signed data.
 * Verifying changes none of the verifier's own members.
 */
#include "server/auth/OidcVerifier.h"

#include "server/auth/Jwt.h"
#include "server/core/ApiError.h"
#include "server/core/Crypto.h"

#include <algorithm>

namespace server {

// Clocks of phones and issuers drift; a token a minute off is still the same sign-in.
static constexpr int64_t kLeewaySeconds = 60;

OidcVerifier::OidcVerifier(Settings settings, std::shared_ptr<KeySource> keys, const Clock& clock)
    : _settings(std::move(settings)), _keys(std::move(keys)), _clock(clock) {}

OidcIdentity OidcVerifier::Verify(const std::string& idToken, const std::string& rawNonce) const {
    auto fail = [&](const std::string& why) -> ApiError {
        return ApiError(401, "invalid-credential",
                        "The " + _settings.ProviderId + " ID token is " + why + ".");
    };
    auto jwt = Jwt::Parse(idToken);
    if (!jwt)
        throw fail("malformed");
    // Only RS256: accepting the header's choice would let "none" or an HMAC over the public key in.
    if (jwt->Header.value("alg", "") != "RS256")
        throw fail("signed with an algorithm that is not accepted");
    auto key = _keys->Find(jwt->Header.value("kid", ""));
    if (!key || !key->VerifyRs256(jwt->SigningInput, jwt->Signature))
        throw fail("not signed by the issuer");
    const auto& claims = jwt->Payload;
    // A claim that is missing or not a string reads as empty, which spares each check its own type
    // test.
    auto text = [&](const char* name) {
        return claims.contains(name) && claims[name].is_string() ? claims[name].get<std::string>()
                                                                 : std::string();
    };
    if (std::find(_settings.Issuers.begin(), _settings.Issuers.end(), text("iss")) == _settings.Issuers.end())
        throw fail("from another issuer");
    bool audienceOk = false;
    if (claims.contains("aud")) {
        auto matches = [&](const nlohmann::json& a) {
            return a.is_string() && std::find(_settings.Audiences.begin(), _settings.Audiences.end(),
                                              a.get<std::string>()) != _settings.Audiences.end();
        };
        // The audience may be one string or an array; one accepted entry is enough.
        if (claims["aud"].is_array())
            audienceOk = std::any_of(claims["aud"].begin(), claims["aud"].end(), matches);
        else
            audienceOk = matches(claims["aud"]);
    }
    if (!audienceOk)
        throw fail("meant for another audience");
    int64_t now = _clock.NowSeconds();
    // With exp 1000 the token passes at 1059 and is refused at 1060; a token without a numeric exp
    // is refused too.
    if (!claims.contains("exp") || !claims["exp"].is_number() ||
        claims["exp"].get<int64_t>() + kLeewaySeconds <= now)
        throw fail("expired");
    // Unlike exp, iat is optional: it is checked only when it is a number.
    if (claims.contains("iat") && claims["iat"].is_number() &&
        claims["iat"].get<int64_t>() > now + kLeewaySeconds)
        throw fail("issued in the future");
    if (text("sub").empty())
        throw fail("without a subject");
    if (_settings.RequireNonce) {
        if (rawNonce.empty())
            throw fail("sent without its raw nonce");
        // Sha256Hex writes lower-case digits, so a nonce claim in upper-case hex does not match.
        if (!Crypto::ConstantTimeEquals(text("nonce"), Crypto::Sha256Hex(rawNonce)))
            throw fail("bound to another nonce");
    }
    return {text("sub"), text("email"), text("name")};
}

} // namespace server
