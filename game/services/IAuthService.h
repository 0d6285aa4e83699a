#pragma once
// The hosted authentication service as the game sees it. The real backend arrives with the account
// screens; until then the offline service (nobody ever signed in) stands in, and tests use doubles.
//
// Requests answer later, on the main thread, through exactly one of their two callbacks.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AuthUser {
    std::string userId;
    std::string displayName;
    std::vector<std::string> providerIds; // linked providers, the service's own base entry included
};

class IAuthService {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~IAuthService() = default;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;

    // The provider id of the service's own entry among a user's links, lower-cased.
    virtual std::string ServiceName() const { return "bristle"; }
    // Signs in with the provider's sign-in, or links it to the current user when one is signed in.
    // The callbacks are taken by value: a real service keeps them until the request answers.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void SignIn(const std::string& providerId, Callback callback, ErrorCallback onError) {
        (void)providerId;
        (void)callback;
        if (onError) {
            onError("Platform not supported");
        }
    }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Unlink(const std::string& providerId, Callback callback, ErrorCallback onError) {
        (void)providerId;
        (void)callback;
        if (onError) {
            onError("Unexpected error");
        }
    }
    // Whether this device offers Apple sign-in.
    virtual bool AppleSupported() const { return false; }
    // The name Apple gave at the last Apple sign-in on this device; empty when none.
    virtual std::string AppleUsername() const { return {}; }

    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& message)>;
    // E-mail accounts (the debug panel's). A service without them answers with the failure.
    virtual void RegisterWithEmail(const std::string& /*email*/, const std::string& /*password*/,
                                   const Success& /*onSuccess*/, const Failure& onError) {
        onError("E-mail accounts are not available without the cloud service.");
    }
    virtual void SignInWithEmail(const std::string& /*email*/, const std::string& /*password*/,
                                 const Success& /*onSuccess*/, const Failure& onError) {
        onError("E-mail accounts are not available without the cloud service.");
    }
};
