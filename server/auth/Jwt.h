#pragma once
// JSON Web Tokens in compact form: three base64url parts, header.payload.signature.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace server {

struct Jwt {
    nlohmann::json Header;
    nlohmann::json Payload;
    std::string SigningInput; // the first two parts with their dot, as signed
    std::string Signature;    // raw bytes

    // Empty when `token` is not three parts of base64url with JSON objects in the first two.
    static std::optional<Jwt> Parse(const std::string& token);
    static std::string Encode(const nlohmann::json& header, const nlohmann::json& payload,
                              const std::string& signature);
    static std::string EncodePart(const nlohmann::json& part);
};

} // namespace server
