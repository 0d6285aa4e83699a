#pragma once
// What proves an identity to the authentication service: an e-mail and password, or the ID token a
// Google or Apple sign-in gave (Apple's with the raw nonce its token was made for).

#include <nlohmann/json.hpp>
#include <string>

struct AuthCredential {
    std::string providerId;
    std::string email;
    std::string password;
    std::string idToken;
    std::string rawNonce;
    std::string authorizationCode;
    std::string displayName;

    // As the server takes it.
    nlohmann::json ToJson() const {
        nlohmann::json json = {{"providerId", providerId}};
        if (providerId == "password") {
            json["email"] = email;
            json["password"] = password;
            return json;
        }
        json["idToken"] = idToken;
        if (!rawNonce.empty()) {
            json["rawNonce"] = rawNonce;
        }
        if (!authorizationCode.empty()) {
            json["authorizationCode"] = authorizationCode;
        }
        if (!displayName.empty()) {
            json["displayName"] = displayName;
        }
        return json;
    }
};
