#pragma once
// Sends analytics events through its provider. The events and the provider arrive with the analytics
// work; start-up already creates and initialises it.

class AnalyticsManager final {
public:
    void Init() { _initialized = true; }
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};
