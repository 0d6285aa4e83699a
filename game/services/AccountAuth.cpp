#include "game/services/AccountAuth.h"

#include <algorithm>

AccountAuth::AccountAuth(std::shared_ptr<IAuthService> service) : _service(std::move(service)) {}

void AccountAuth::SignOut() {
    _service->SignOut();
    OnSignOut.Raise();
}

bool AccountAuth::HasProvider(const std::string& id) const {
    const auto user = _service->CurrentUser();
    return user &&
           std::find(user->providerIds.begin(), user->providerIds.end(), id) != user->providerIds.end();
}

void AccountAuth::RegisterWithEmail(const std::string& email, const std::string& password,
                                    IAuthService::Success onSuccess, IAuthService::Failure onError) {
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
                                  IAuthService::Success onSuccess, IAuthService::Failure onError) {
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
