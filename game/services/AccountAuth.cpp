#include "game/services/AccountAuth.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

AccountAuth::AccountAuth(std::shared_ptr<IAuthService> service) : _service(std::move(service)) {}

void AccountAuth::SignOut() {
    _service->SignOut();
    OnSignOut.Raise();
}

void AccountAuth::SignInGoogle(Callback callback, ErrorCallback onError) {
    SignIn(GoogleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::SignInApple(Callback callback, ErrorCallback onError) {
    SignIn(AppleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::UnlinkGoogle(Callback callback, ErrorCallback onError) {
    UnlinkProvider(GoogleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::UnlinkApple(Callback callback, ErrorCallback onError) {
    UnlinkProvider(AppleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::SignIn(const std::string& provider, Callback callback, ErrorCallback onError) {
    const bool alreadySigned = SignedIn();
    _service->SignIn(
        provider,
        [this, alreadySigned, callback = std::move(callback)] {
            if (const auto user = CurrentUser()) {
                engine::core::Log::Info("User signed in successfully: " + user->displayName + " (" +
                                        user->userId + ")");
            }
            if (callback) {
                callback();
            }
            if (alreadySigned) {
                OnLink.Raise();
            } else {
                OnSignIn.Raise();
            }
        },
        std::move(onError));
}

void AccountAuth::UnlinkProvider(const std::string& provider, Callback callback, ErrorCallback onError) {
    if (!SignedIn()) {
        return;
    }
    _service->Unlink(provider, std::move(callback), std::move(onError));
}

bool AccountAuth::HasProvider(const std::string& id) const {
    const auto user = _service->CurrentUser();
    return user &&
           std::find(user->providerIds.begin(), user->providerIds.end(), id) != user->providerIds.end();
}

int AccountAuth::CountLinks(bool countApple) const {
    const auto user = _service->CurrentUser();
    if (!user) {
        return 0;
    }
    const std::string own = Lower(_service->ServiceName());
    int count = 0;
    for (const std::string& provider : user->providerIds) {
        if (Lower(provider) == own || (!countApple && provider == AppleProviderId)) {
            continue;
        }
        ++count;
    }
    return count;
}

void AccountAuth::RegisterWithEmail(const std::string& email, const std::string& password,
                                    IAuthService::Success onSuccess, const IAuthService::Failure& onError) {
    _service->RegisterWithEmail(
        email, password,
        [this, onSuccess = std::move(onSuccess)] {
            OnSignIn.Raise();
            if (onSuccess) {
                onSuccess();
            }
        },
        onError);
}

void AccountAuth::SignInWithEmail(const std::string& email, const std::string& password,
                                  IAuthService::Success onSuccess, const IAuthService::Failure& onError) {
    _service->SignInWithEmail(
        email, password,
        [this, onSuccess = std::move(onSuccess)] {
            OnSignIn.Raise();
            if (onSuccess) {
                onSuccess();
            }
        },
        onError);
}
