/*
 * Runs a provider's sign-in in the browser and builds the dialog's answer from the ID token that
 * comes back. SignIn awaits the engine's flow, then has Claims decode the middle part of the token
 * for the user id, e-mail and name.
 */
#include "game/services/OidcSignInDialog.h"

#include <nlohmann/json.hpp>

OidcSignInDialog::OidcSignInDialog(engine::net::OidcProvider provider,
                                   engine::net::OidcSignIn::Browser browser)
    : _provider(std::move(provider)), _signIn(std::make_unique<engine::net::OidcSignIn>(std::move(browser))) {
}

bool OidcSignInDialog::Supported() const {
    return !_provider.issuer.empty() && !_provider.clientId.empty();
}

engine::async::Task<SignInDialogResult> OidcSignInDialog::SignIn(SignInDialogRequest request) {
    engine::net::OidcSignIn::Options options;
    options.nonce = request.nonce;
    options.silently = request.silently;
    // The flow runs in the object that _signIn owns, so this dialog must stay alive until the wait
    // ends.
    const engine::net::OidcResult result = co_await _signIn->SignIn(_provider, options);
    const nlohmann::json claims = Claims(result.idToken);
    SignInDialogResult answer;
    answer.idToken = result.idToken;
    answer.authorizationCode = result.authorizationCode;
    // A missing claim gives an empty string, but one that is present and not a string makes
    // value() throw.
    answer.userId = claims.value("sub", std::string());
    answer.email = claims.value("email", std::string());
    answer.fullName = claims.value("name", std::string());
    co_return answer;
}

nlohmann::json OidcSignInDialog::Claims(const std::string& idToken) {
    const size_t first = idToken.find('.');
    // If there was no first dot, first + 1 wraps round to 0; this search then finds nothing
    // either, and the check below catches both.
    const size_t second = idToken.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return nlohmann::json::object();
    }
    std::string part = idToken.substr(first + 1, second - first - 1);
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    // Each character adds six bits, and a byte is taken out once eight are there. For "eyJ" the
    // values 30, 50 and 9 give 123 and 34, the characters { and ".
    for (const char c : part) {
        int value = -1;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '-' || c == '+') {
            value = 62;
        } else if (c == '_' || c == '/') {
            value = 63;
        } else {
            continue;
        }
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // becomes an empty one.
    nlohmann::json claims = nlohmann::json::parse(bytes, nullptr, false);
    return claims.is_object() ? claims : nlohmann::json::object();
}
