#pragma once
// The analytics service as the game sees it: events with typed parameters, user properties and crash
// reports, queued in the device store (so they survive going offline and closing the game) and sent to
// the server's intake in batches from the network worker. Nothing here ever waits on the network.
// Without an intake address the queue is kept and nothing is sent.
//
// Each record belongs to the account signed in when it was made (or to nobody) and is sent with that
// account's access token, so one player's records never go out under another's.

#include "engine/async/Task.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/platform/IKeyValueStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
    struct Accounts {
        // The uid of the signed-in account; empty when nobody is.
        std::function<std::string()> signedIn;
        // An access token of that account (refreshed when `refresh`); CloudError "no-session" once the
        // device holds no session of it any more, and its records then go out with the install id only.
        std::function<async::Task<std::string>(std::string uid, bool refresh)> accessToken;
    };
    void UseAccounts(Accounts accounts) { _accounts = std::move(accounts); }
    // Records of `uid` are still waiting to be sent (never without an intake).
    bool Holds(const std::string& uid) const;
    // Raised when a batch has been taken by the intake.
    core::Event<> BatchSent;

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
    std::string Owner() const;
    async::Task<> Send(std::string owner, nlohmann::json batch, size_t events, size_t crashes);

    Settings _settings;
    platform::IKeyValueStore& _store;
    std::string _installId;
    Accounts _accounts;
    std::shared_ptr<State> _state;
    std::unique_ptr<HttpClient> _http;
    core::ScopedConnection _frames;
    double _nextFlush = 0.0;
    double _backoff = 0.0;
    bool _sending = false;
    bool _refreshToken = false;
};

} // namespace engine::net
