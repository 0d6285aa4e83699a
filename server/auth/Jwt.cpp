/*
 * Splits a compact token into decoded parts and joins parts back into one. Parsing checks form
 * only; the signature is left for the caller to check against SigningInput.
 */
#include "server/auth/Jwt.h"

#include "server/core/Crypto.h"

namespace server {

std::optional<Jwt> Jwt::Parse(const std::string& token) {
    auto first = token.find('.');
    if (first == std::string::npos)
        return std::nullopt;
    auto second = token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos)
        return std::nullopt;
    std::string header, payload, signature;
    // For "aa.bb.cc" the dots are at 2 and 5, so the payload starts at 3 and runs for 5 - 2 - 1 =
    // 2 characters.
    if (!Crypto::Base64UrlDecode(std::string_view(token).substr(0, first), header) ||
        !Crypto::Base64UrlDecode(std::string_view(token).substr(first + 1, second - first - 1), payload) ||
        !Crypto::Base64UrlDecode(std::string_view(token).substr(second + 1), signature))
        return std::nullopt;
    Jwt jwt;
    // With exceptions off, bad JSON gives a discarded value, which the is_object test then turns
    // away.
    jwt.Header = nlohmann::json::parse(header, nullptr, false);
    jwt.Payload = nlohmann::json::parse(payload, nullptr, false);
    if (!jwt.Header.is_object() || !jwt.Payload.is_object())
        return std::nullopt;
    // The signature covers the text as received; dumping the JSON again could change its bytes.
    jwt.SigningInput = token.substr(0, second);
    jwt.Signature = std::move(signature);
    return jwt;
}

std::string Jwt::EncodePart(const nlohmann::json& part) {
    return Crypto::Base64UrlEncode(part.dump());
}

std::string Jwt::Encode(const nlohmann::json& header, const nlohmann::json& payload,
                        const std::string& signature) {
    return EncodePart(header) + "." + EncodePart(payload) + "." + Crypto::Base64UrlEncode(signature);
}

} // namespace server
