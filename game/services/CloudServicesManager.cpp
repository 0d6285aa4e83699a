#include "game/services/CloudServicesManager.h"

#include "engine/core/Log.h"
#include "game/services/OfflineAuthService.h"

engine::async::Task<> CloudServicesManager::Init() {
    // A stand-in says so: without a backend nothing is ready, and the player's progress stays local.
    const bool offline = !_service;
    if (offline) {
        _service = std::make_shared<OfflineAuthService>();
    }
    if (!_auth) {
        _auth = std::make_unique<AccountAuth>(_service);
    }
    _ready = true;
    engine::core::Log::Info(offline
                                ? "Cloud services offline: no account backend is configured; progress stays "
                                  "on this device."
                                : "Cloud services ready.");
    co_return;
}

void CloudServicesManager::OnDestroy() {
    Forget();
}
