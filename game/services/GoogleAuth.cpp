/*
 * Signs the player in through one provider dialog and turns its answer into a GoogleUser. The
 * dialog and configuration are static, so Use must have stored a dialog before SignIn can succeed,
 * and Reauthenticate is simply the silent form of SignIn.
 */
#include "game/services/GoogleAuth.h"

#include <stdexcept>

namespace AuthProviders {

GoogleAuth::Configuration GoogleAuth::_configuration;

void GoogleAuth::Use(std::shared_ptr<ISignInDialog> dialog, std::string webClientId) {
    _dialog = std::move(dialog);
    _configuration.webClientId = std::move(webClientId);
}

void GoogleAuth::Init() {
    _configuration.useGameSignIn = false;
    _configuration.forceTokenRefresh = true;
    _configuration.requestEmail = true;
    _configuration.requestIdToken = true;
    _configuration.requestProfile = true;
}

engine::async::Task<GoogleUser> GoogleAuth::SignIn(bool silently) {
    // The local copy keeps the dialog alive across the wait, even if Use replaces the static one
    // meanwhile.
    const std::shared_ptr<ISignInDialog> dialog = _dialog;
    if (!dialog || !dialog->Supported()) {
        throw std::runtime_error("Google sign-in is not configured on this device.");
    }
    dialog->SignOut();
    SignInDialogRequest request;
    request.silently = silently;
    const SignInDialogResult result = co_await dialog->SignIn(request);
    co_return GoogleUser{result.idToken, result.userId, result.email, result.fullName};
}

engine::async::Task<GoogleUser> GoogleAuth::Reauthenticate() {
    co_return co_await SignIn(true);
}

void GoogleAuth::SignOut() {
    if (_dialog) {
        _dialog->SignOut();
    }
}

} // namespace AuthProviders
