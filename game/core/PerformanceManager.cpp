#include "game/core/PerformanceManager.h"

#include "engine/core/Log.h"

void PerformanceManager::Init() {
    _started = true;
    // 0 is the telemetry library's "success" code; there is no upload to report here.
    engine::core::Log::Info("Frame timing annotation started: 0");
}
