#pragma once
// A platform's sign-in with a provider (Google's or Apple's page or dialog): the player signs in there
// and the game gets the provider's ID token. Tests use doubles.

#include "engine/async/Task.h"

#include <string>

struct SignInDialogRequest {
    bool silently = false; // no page: answers only if the provider can without the player
    std::string nonce;     // goes into the ID token
};

struct SignInDialogResult {
    std::string idToken;
    std::string authorizationCode;
    std::string userId; // the provider's subject
    std::string email;
    std::string fullName; // empty when the provider gave none
};

class ISignInDialog {
public:
    virtual ~ISignInDialog() = default;
    // Whether this device can sign in with the provider.
    virtual bool Supported() const = 0;
    // Fails with OperationCanceledException when the player calls it off.
    virtual engine::async::Task<SignInDialogResult> SignIn(SignInDialogRequest request) = 0;
    virtual void SignOut() {}
};
