#include "game/services/CloudServicesManager.h"

#include "engine/core/Log.h"
#include "game/services/OfflineAuthService.h"

engine::async::Task<> CloudServicesManager::Init() {
    if (!_service) {
        _service = std::make_shared<OfflineAuthService>();
    }
    if (!_auth) {
        _auth = std::make_unique<AccountAuth>(_service);
    }
    _ready = true;
    engine::core::Log::Info("Cloud services ready.");
    co_return;
}

void CloudServicesManager::OnDestroy() {
    Forget();
}
