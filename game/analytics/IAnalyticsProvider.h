#pragma once
// One destination of the game's analytics.

#include "game/analytics/AnalyticsValue.h"

#include <string>

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void SetProperty(const std::string& name, const std::string& value) = 0;
    // Throws std::invalid_argument for a parameter type the destination does not take.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};
