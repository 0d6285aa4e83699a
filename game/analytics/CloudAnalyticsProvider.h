#pragma once
// Hands the game's events and properties to the analytics service, converting each parameter to the
// service's kinds: integers become 64-bit integers, floats 64-bit floats, texts stay texts.

#include "game/analytics/IAnalyticsProvider.h"

namespace engine::net {
class AnalyticsClient;
}

class CloudAnalyticsProvider final : public IAnalyticsProvider {
public:
    // `client` may be null: events are then converted and logged only.
    explicit CloudAnalyticsProvider(engine::net::AnalyticsClient* client) : _client(client) {}

    void SetProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    // "[key, value]" for the log line.
    static std::string Describe(const std::string& key, const AnalyticsValue& value);

private:
    engine::net::AnalyticsClient* _client;
};
