#pragma once
// Google's or Apple's sign-in on the desktop: OpenID Connect in the system browser with a loopback
// redirect and PKCE (engine::net::OidcSignIn), against the configured issuer.

#include "engine/net/OidcSignIn.h"
#include "game/services/ISignInDialog.h"

#include <memory>
#include <nlohmann/json.hpp>

class OidcSignInDialog final : public ISignInDialog {
public:
    OidcSignInDialog(engine::net::OidcProvider provider, engine::net::OidcSignIn::Browser browser);

    // Only where an issuer and a client id are configured.
    bool Supported() const override;
    engine::async::Task<SignInDialogResult> SignIn(SignInDialogRequest request) override;

    // The claims of an ID token, unchecked (the server checks the token; the game only shows them).
    static nlohmann::json Claims(const std::string& idToken);

private:
    engine::net::OidcProvider _provider;
    std::unique_ptr<engine::net::OidcSignIn> _signIn;
};
