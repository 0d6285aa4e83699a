/*
 * Adapts engine::net::AuthClient to IAuthService: credentials go out as JSON, and the client's
 * tasks are returned as they are, so their failures reach whoever awaits them. DeleteUser is the
 * exception, as it has no task to return and logs its failure itself.
 */
#include "game/services/CloudAuthService.h"

#include "engine/core/Log.h"
#include "engine/net/AuthClient.h"

using engine::async::Task;

CloudAuthService::CloudAuthService(std::shared_ptr<engine::net::AuthClient> client)
    : _client(std::move(client)) {}

std::optional<AuthUser> CloudAuthService::CurrentUser() const {
    const auto& user = _client->CurrentUser();
    if (!user) {
        return std::nullopt;
    }
    // The caller gets its own copy of the id, name and provider list, which later changes in the
    // client do not touch.
    return AuthUser{user->uid, user->displayName, user->providerIds};
}

void CloudAuthService::SignOut() {
    _client->SignOut();
}

Task<> CloudAuthService::SignInWithCredential(AuthCredential credential) {
    return _client->SignIn(credential.ToJson());
}

Task<> CloudAuthService::LinkWithCredential(AuthCredential credential) {
    return _client->Link(credential.ToJson());
}

Task<> CloudAuthService::Reauthenticate(AuthCredential credential) {
    return _client->Reauthenticate(credential.ToJson());
}

Task<> CloudAuthService::CreateUserWithEmail(std::string email, std::string password) {
    return _client->Register(email, password);
}

Task<> CloudAuthService::Unlink(std::string providerId) {
    return _client->Unlink(providerId);
}

void CloudAuthService::DeleteUser() {
    // The client is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures would vanish with the temporary lambda at the end of this statement.
    [](std::shared_ptr<engine::net::AuthClient> client) -> Task<> {
        try {
            co_await client->DeleteAccount();
        } catch (const std::exception& failure) {
            engine::core::Log::Error(std::string("Deleting the account failed: ") + failure.what());
        }
    }(_client)
                                                               .Forget();
}
