#pragma once
// Forwards the game's analytics events and user properties to its providers (one: the cloud service),
// unless the common configs disable analytics. Keeps the volume and account-link properties current.

#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"
#include "game/analytics/IAnalyticsProvider.h"

#include <memory>
#include <vector>

namespace engine::net {
class AnalyticsClient;
class LevelProgressReporter;
} // namespace engine::net

namespace CommonManagers::Analytics {

class AnalyticsManager final : public engine::core::StaticInstance<AnalyticsManager> {
public:
    // With the service's client (kept alive by the caller; null sends nothing anywhere).
    explicit AnalyticsManager(engine::net::AnalyticsClient* client = nullptr);
    ~AnalyticsManager();

    void Init();
    bool Initialized() const { return _initialized; }
    bool Disabled() const;
    // From the common configs; start-up sets it before Init.
    void SetDisabled(bool disabled) { _disabled = disabled; }

    void SetProfileProperties();
    void SetProperty(const std::string& name, const std::string& value);
    // A provider's failure reaches the caller.
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);

    engine::net::LevelProgressReporter& LevelProgress() { return *_levelProgress; }
    // Tests look at what the providers got.
    void AddProvider(std::unique_ptr<IAnalyticsProvider> provider) {
        _analyticsProviders.push_back(std::move(provider));
    }

private:
    std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
    std::unique_ptr<engine::net::LevelProgressReporter> _levelProgress;
    engine::core::ConnectionList _connections;
    bool _initialized = false;
    bool _disabled = false;
};

} // namespace CommonManagers::Analytics

using CommonManagers::Analytics::AnalyticsManager;
