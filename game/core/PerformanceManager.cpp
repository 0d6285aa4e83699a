#include "game/core/PerformanceManager.h"

#include "engine/core/Log.h"

void PerformanceManager::Init() {
    _started = true;
    // No telemetry library on this build, so no start result to log: saying "started" would be a lie.
    engine::core::Log::Info("Frame timing telemetry not built: nothing is annotated or uploaded.");
}
