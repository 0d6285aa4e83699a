#pragma once
// Apple sign-in, only on devices where it is configured. Its answers wait for the per-frame pump
// (Update), as the platform's Apple service delivers them. The last sign-in's nonce, token and code
// are kept here, and the Apple user id, e-mail and full name in the device's key/value store.

#include "engine/async/Task.h"
#include "game/services/ISignInDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AuthProviders {

class AppleAuth final {
public:
    static constexpr const char* UserIdKey = "appleUserId";
    static constexpr const char* EmailKey = "appleEmail";
    static constexpr const char* UsernameKey = "appleUsername";

    static inline std::string rawNonce;
    static inline std::string nonce;
    static inline std::string identityToken;
    static inline std::string authorizationCode;

    static void Use(std::shared_ptr<ISignInDialog> dialog);
    static bool Supported();
    static void Init();
    // Delivers the answers that arrived since the last frame.
    static void Update();

    static void SignIn(const std::function<void()>& callback,
                       const std::function<void(const std::string&)>& onError);
    // A quick sign-in with a new nonce; true unless it failed. On success the token and code are fresh.
    static engine::async::Task<bool> Reauthenticate();

    static std::string Username();
    static std::string Email();

private:
    static inline std::shared_ptr<ISignInDialog> _dialog;
    static inline bool _initialized = false;
    static inline std::vector<std::function<void()>> _arrived;
    static inline bool _reauthFinished = false;
    static inline bool _reauthFailed = false;
};

} // namespace AuthProviders
