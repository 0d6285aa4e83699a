#pragma once
// The analytics service as the game sees it: events with typed parameters, user properties and crash
// reports, queued in the device store (so they survive going offline and closing the game) and sent to
// the server's intake in batches from the network worker. Nothing here ever waits on the network.
// Without an intake address the queue is kept and nothing is sent.

#include "engine/core/Connection.h"
#include "engine/platform/IKeyValueStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::net {

class HttpClient;

class AnalyticsClient final {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    struct Settings {
        std::string intakeUrl; // the server's base address; empty: keep everything queued
        double flushSeconds = 10.0;
        size_t batchSize = 200;
    };

    static constexpr const char* QueueKey = "analytics.queue";
    static constexpr const char* InstallIdKey = "analytics.installId";

    AnalyticsClient(Settings settings, platform::IKeyValueStore& store);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void LogEvent(const std::string& name, const Parameters& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void ReportCrash(const std::string& message, const std::string& stackTrace, bool fatal);
    // Sent with each batch while signed in, so the records are kept with the account.
    void SetAccessToken(std::optional<std::string> token) { _accessToken = std::move(token); }

    // The device's anonymous id, made once and kept in the store.
    const std::string& InstallId() const { return _installId; }
    size_t QueuedEvents() const;
    bool Sending() const { return _sending; }
    // Sends a batch now unless one is under way (a flush also happens on its own every flushSeconds).
    void Flush();

private:
    struct State;
    void Tick();
    void Store();
    void Keep(std::string_view key, const std::string& value);

    Settings _settings;
    platform::IKeyValueStore& _store;
    std::string _installId;
    std::optional<std::string> _accessToken;
    std::shared_ptr<State> _state;
    std::unique_ptr<HttpClient> _http;
    core::ScopedConnection _frames;
    double _nextFlush = 0.0;
    double _backoff = 0.0;
    bool _sending = false;
};

} // namespace engine::net
