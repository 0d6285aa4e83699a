#pragma once
// The game's facade over the authentication service: who is signed in, signing in with Google, Apple
// or e-mail (linking when someone is signed in already), unlinking, signing out, and the events that
// make the global manager switch saves. Every request reports through `callback` or `onError` (both
// may be empty) with one of the short texts the profile screen knows.

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/services/AuthCredential.h"
#include "game/services/IAuthService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AccountAuth final {
public:
    static constexpr const char* AppleProviderId = "apple.com";
    static constexpr const char* GoogleProviderId = "google.com";
    static constexpr const char* EmailProviderId = "password";

    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    explicit AccountAuth(std::shared_ptr<IAuthService> service);
    ~AccountAuth();
    AccountAuth(const AccountAuth&) = delete;
    AccountAuth& operator=(const AccountAuth&) = delete;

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
    bool MultipleLinksPlatform() const;
    bool AppleSupported() const;
    std::string AppleUsername() const;

    void SignInGoogle(Callback callback, ErrorCallback onError, bool silently = false);
    void SignInApple(const Callback& callback, const ErrorCallback& onError);
    void SignInEmail(const std::string& email, const std::string& password, Callback callback,
                     ErrorCallback onError);
    // A new e-mail account, signed in; OnSignIn follows when nobody was signed in before.
    void RegisterEmail(const std::string& email, const std::string& password, Callback callback,
                       ErrorCallback onError);
    void UnlinkGoogle(Callback callback, ErrorCallback onError);
    void UnlinkApple(Callback callback, ErrorCallback onError);
    void UnlinkEmail(Callback callback, ErrorCallback onError);
    // While nobody is signed in nothing happens: neither callback is called.
    void UnlinkProvider(const std::string& provider, Callback callback, ErrorCallback onError);
    void SignOut();
    void DeleteAccount();

    // Signs in with the credential, or links it when someone is signed in; OnLink or OnSignIn follow
    // the callback.
    engine::async::Task<> AuthenticateWithCredential(AuthCredential credential, Callback callback,
                                                     ErrorCallback onError);

    IAuthService& Service() const { return *_service; }

private:
    bool HasProvider(const std::string& id) const;
    int CountLinks(bool countApple) const;
    engine::async::Task<> SignInGoogleAsync(bool silently, Callback callback, ErrorCallback onError);
    engine::async::Task<> RegisterEmailAsync(std::string email, std::string password, Callback callback,
                                             ErrorCallback onError);
    engine::async::Task<> UnlinkAsync(std::string provider, Callback callback, ErrorCallback onError);
    engine::async::Task<bool> Reauthenticate();
    void SignedInAs(bool alreadySigned, const Callback& callback);

    std::shared_ptr<IAuthService> _service;
    std::shared_ptr<bool> _alive;
};
