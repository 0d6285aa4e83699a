#pragma once
// The game's facade over the authentication service: who is signed in, and the events that make the
// global manager switch saves.

#include "engine/core/Event.h"
#include "game/services/IAuthService.h"

#include <memory>
#include <optional>
#include <string>

class AccountAuth final {
public:
    static constexpr const char* AppleProviderId = "apple.com";
    static constexpr const char* GoogleProviderId = "google.com";
    static constexpr const char* EmailProviderId = "password";

    explicit AccountAuth(std::shared_ptr<IAuthService> service);

    engine::core::Event<> OnSignIn;
    engine::core::Event<> OnLink;
    engine::core::Event<> OnSignOut;

    bool SignedIn() const { return _service->CurrentUser().has_value(); }
    std::optional<AuthUser> CurrentUser() const { return _service->CurrentUser(); }
    bool EmailLinked() const { return HasProvider(EmailProviderId); }
    bool GoogleLinked() const { return HasProvider(GoogleProviderId); }
    bool AppleLinked() const { return HasProvider(AppleProviderId); }

    // Signs out of the service and tells everyone.
    void SignOut();
    // E-mail accounts; a success signs the new account in and raises OnSignIn.
    void RegisterWithEmail(const std::string& email, const std::string& password,
                           IAuthService::Success onSuccess, IAuthService::Failure onError);
    void SignInWithEmail(const std::string& email, const std::string& password,
                         IAuthService::Success onSuccess, IAuthService::Failure onError);

    IAuthService& Service() const { return *_service; }

private:
    bool HasProvider(const std::string& id) const;

    std::shared_ptr<IAuthService> _service;
};
