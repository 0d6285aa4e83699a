#pragma once
// Sends analytics events through its provider. The events and the provider arrive with the analytics
// work; start-up already creates and initialises it.

#include "engine/core/Log.h"

class AnalyticsManager final {
public:
    void Init() {
        engine::core::Log::Info("Analytics not built: no event is sent.");
        _initialized = true;
    }
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};
