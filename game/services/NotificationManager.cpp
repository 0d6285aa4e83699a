#include "game/services/NotificationManager.h"

#include "engine/core/Log.h"

void NotificationManager::Init() {
    engine::core::Log::Info("Local notifications not built: none is scheduled.");
    _initialized = true;
}
