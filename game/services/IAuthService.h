#pragma once
// The hosted authentication service as the game sees it. The real backend arrives with the account
// screens; until then the offline service (nobody ever signed in) stands in, and tests use doubles.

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
    virtual ~IAuthService() = default;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;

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
