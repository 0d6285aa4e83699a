#pragma once
// Google sign-in: the platform's Google dialog, configured once at start, giving the ID token that
// signs in to (or links with) the account service.

#include "engine/async/Task.h"
#include "game/services/ISignInDialog.h"

#include <memory>
#include <string>

namespace AuthProviders {

struct GoogleUser {
    std::string idToken;
    std::string userId;
    std::string email;
    std::string displayName;
};

class GoogleAuth final {
public:
    struct Configuration {
        std::string webClientId;
        bool useGameSignIn = false;
        bool forceTokenRefresh = true;
        bool requestEmail = true;
        bool requestIdToken = true;
        bool requestProfile = true;
    };

    // The platform's dialog (none: every sign-in fails) and the backend project's web client id.
    static void Use(std::shared_ptr<ISignInDialog> dialog, std::string webClientId);
    static void Init();
    static const Configuration& Config() { return _configuration; }

    // Signs out of the dialog first, so the player may pick another account. Cancelled by the player:
    // OperationCanceledException.
    static engine::async::Task<GoogleUser> SignIn(bool silently);
    static engine::async::Task<GoogleUser> Reauthenticate();
    static void SignOut();

private:
    static inline std::shared_ptr<ISignInDialog> _dialog;
    static Configuration _configuration;
};

} // namespace AuthProviders
