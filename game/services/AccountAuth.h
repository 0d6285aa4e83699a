#pragma once
// The game's facade over the authentication service: who is signed in, signing in, linking and
// unlinking Google and Apple, and the events that make the global manager switch saves.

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

    using Callback = IAuthService::Callback;
    using ErrorCallback = IAuthService::ErrorCallback;

    explicit AccountAuth(std::shared_ptr<IAuthService> service);

    engine::core::Event<> OnSignIn;
    engine::core::Event<> OnLink;
    engine::core::Event<> OnSignOut;

    bool SignedIn() const { return _service->CurrentUser().has_value(); }
    std::optional<AuthUser> CurrentUser() const { return _service->CurrentUser(); }
    bool EmailLinked() const { return HasProvider(EmailProviderId); }
    bool GoogleLinked() const { return HasProvider(GoogleProviderId); }
    bool AppleLinked() const { return HasProvider(AppleProviderId); }
    // More than one link besides the service's own entry.
    bool MultipleLinks() const { return CountLinks(true) > 1; }
    // The same, counting an Apple link only where this device can sign in with Apple.
    bool MultipleLinksPlatform() const { return CountLinks(_service->AppleSupported()) > 1; }
    bool AppleSupported() const { return _service->AppleSupported(); }
    std::string AppleUsername() const { return _service->AppleUsername(); }

    // Signed in already, the provider is linked to the same account and OnLink follows; otherwise
    // OnSignIn does. Both come after the callback.
    void SignInGoogle(Callback callback, ErrorCallback onError);
    void SignInApple(Callback callback, ErrorCallback onError);
    void UnlinkGoogle(Callback callback, ErrorCallback onError);
    void UnlinkApple(Callback callback, ErrorCallback onError);
    // While nobody is signed in nothing happens: neither callback is called.
    void UnlinkProvider(const std::string& provider, Callback callback, ErrorCallback onError);
    // Signs out of the service and tells everyone.
    void SignOut();
    // E-mail accounts; a success signs the new account in and raises OnSignIn.
    void RegisterWithEmail(const std::string& email, const std::string& password,
                           IAuthService::Success onSuccess, const IAuthService::Failure& onError);
    void SignInWithEmail(const std::string& email, const std::string& password,
                         IAuthService::Success onSuccess, const IAuthService::Failure& onError);

    IAuthService& Service() const { return *_service; }

private:
    bool HasProvider(const std::string& id) const;
    int CountLinks(bool countApple) const;
    void SignIn(const std::string& provider, Callback callback, ErrorCallback onError);

    std::shared_ptr<IAuthService> _service;
};
