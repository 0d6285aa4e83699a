#pragma once
// The hosted authentication service as the game sees it: the signed-in user, signing in or linking
// with a credential, e-mail accounts, unlinking, signing out. Requests are tasks that finish on the
// main thread; a failure's message is the service's, and a request the player called off fails with
// OperationCanceledException. The offline service (nobody is ever signed in) stands in on builds
// without a backend, and tests use doubles.

#include "engine/async/Task.h"
#include "game/services/AuthCredential.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct AuthUser {
    std::string userId;
    std::string displayName;
    std::vector<std::string> providerIds; // linked providers, the service's own base entry included
};

class IAuthService {
public:
    virtual ~IAuthService() = default;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;

    // The provider id of the service's own entry among a user's links, lower-cased.
    virtual std::string ServiceName() const { return "bristle"; }

    // By value: the overrides are coroutines, which must own what they read after their first wait.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual engine::async::Task<> SignInWithCredential(AuthCredential /*credential*/) {
        return Unavailable("Accounts are not available without the cloud service.");
    }
    // Adds the credential to the current user.
    virtual engine::async::Task<> LinkWithCredential(AuthCredential /*credential*/) {
        return Unavailable("Accounts are not available without the cloud service.");
    }
    // A fresh sign-in of the current user, for the requests that need a recent one.
    virtual engine::async::Task<> Reauthenticate(AuthCredential /*credential*/) {
        return Unavailable("Accounts are not available without the cloud service.");
    }
    virtual engine::async::Task<> CreateUserWithEmail(std::string /*email*/, std::string /*password*/) {
        return Unavailable("E-mail accounts are not available without the cloud service.");
    }
    virtual engine::async::Task<> Unlink(std::string /*providerId*/) {
        return Unavailable("Accounts are not available without the cloud service.");
    }
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void DeleteUser() {}

protected:
    static engine::async::Task<> Unavailable(const char* message) {
        return engine::async::Task<>::FromException(std::make_exception_ptr(std::runtime_error(message)));
    }
};
