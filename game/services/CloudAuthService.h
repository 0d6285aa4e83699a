/*
 * Declares the online counterpart of OfflineAuthService, a thin adapter that keeps no state
 * besides its shared client.
 */
#pragma once
// The authentication service of the game's own server (engine::net::AuthClient) as the game's
// IAuthService.

#include "game/services/IAuthService.h"

#include <memory>

namespace engine::net {
// A forward declaration is enough for the pointer and reference below, so users of this header
// need not include the network client.
class AuthClient;
}

class CloudAuthService final : public IAuthService {
public:
    explicit CloudAuthService(std::shared_ptr<engine::net::AuthClient> client);

    std::optional<AuthUser> CurrentUser() const override;
    void SignOut() override;
    engine::async::Task<> SignInWithCredential(AuthCredential credential) override;
    engine::async::Task<> LinkWithCredential(AuthCredential credential) override;
    engine::async::Task<> Reauthenticate(AuthCredential credential) override;
    engine::async::Task<> CreateUserWithEmail(std::string email, std::string password) override;
    engine::async::Task<> Unlink(std::string providerId) override;
    void DeleteUser() override;

    engine::net::AuthClient& Client() const { return *_client; }

private:
    // Must not be null, as the methods use it unchecked. CloudServicesManager holds the same
    // client.
    std::shared_ptr<engine::net::AuthClient> _client;
};
