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
