#pragma once
// No account backend on this build: nobody is ever signed in, so progress lives in the local save.

#include "game/services/IAuthService.h"

class OfflineAuthService final : public IAuthService {
public:
    std::optional<AuthUser> CurrentUser() const override { return std::nullopt; }
    void SignOut() override {}
};
