#pragma once
// The hosted authentication service as the game sees it. The real backend arrives with the account
// screens; until then the offline service (nobody ever signed in) stands in, and tests use doubles.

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
};
