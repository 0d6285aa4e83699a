#include "engine/net/AnalyticsClient.h"

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/SecureRandom.h"
#include "engine/platform/StorageHealth.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <nlohmann/json.hpp>

namespace engine::net {

namespace {
int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
constexpr double LongestBackoff = 300.0;
} // namespace

struct AnalyticsClient::State {
    nlohmann::json events = nlohmann::json::array();
    nlohmann::json crashes = nlohmann::json::array();
    nlohmann::json properties = nlohmann::json::object();
};

AnalyticsClient::AnalyticsClient(Settings settings, platform::IKeyValueStore& store)
    : _settings(std::move(settings)), _store(store), _state(std::make_shared<State>()) {
    if (auto id = _store.Get(InstallIdKey); id && !id->empty()) {
        _installId = *id;
    } else {
        _installId = platform::SecureRandom::HexString(16);
        Keep(InstallIdKey, _installId);
    }
    if (auto queued = _store.Get(QueueKey)) {
        try {
            const nlohmann::json saved = nlohmann::json::parse(*queued);
            _state->events = saved.value("events", nlohmann::json::array());
            _state->crashes = saved.value("crashes", nlohmann::json::array());
            _state->properties = saved.value("userProperties", nlohmann::json::object());
        } catch (const std::exception& error) {
            core::Log::Warning(std::string("The queued analytics are unreadable and start again: ") +
                               error.what());
        }
    }
    if (!_settings.intakeUrl.empty()) {
        _http = std::make_unique<HttpClient>();
        _frames = core::Engine::Current().FrameEnded.Subscribe([this] { Tick(); });
        _nextFlush = core::Time::UnscaledTime() + _settings.flushSeconds;
    }
}

AnalyticsClient::~AnalyticsClient() = default;

size_t AnalyticsClient::QueuedEvents() const {
    return _state->events.size();
}

void AnalyticsClient::Store() {
    const nlohmann::json saved{
        {"events", _state->events}, {"crashes", _state->crashes}, {"userProperties", _state->properties}};
    Keep(QueueKey, saved.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsClient::Keep(std::string_view key, const std::string& value) {
    // Events logged while the store fails are still sent from memory; the game must not stop for them.
    try {
        _store.Set(key, value);
    } catch (const platform::PlatformError& failure) {
        platform::StorageHealth::ReportFailure(failure.what());
    }
}

void AnalyticsClient::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        if (const auto* i = std::get_if<int64_t>(&value)) {
            params[key] = {{"int", *i}};
        } else if (const auto* f = std::get_if<double>(&value)) {
            params[key] = {{"float", *f}};
        } else {
            params[key] = {{"text", std::get<std::string>(value)}};
        }
    }
    _state->events.push_back({{"name", name}, {"time", NowMilliseconds()}, {"params", params}});
    Store();
    if (_state->events.size() >= _settings.batchSize) {
        Flush();
    }
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    _state->properties[name] = value;
    Store();
}

void AnalyticsClient::ReportCrash(const std::string& message, const std::string& stackTrace, bool fatal) {
    _state->crashes.push_back(
        {{"time", NowMilliseconds()}, {"message", message}, {"stackTrace", stackTrace}, {"fatal", fatal}});
    Store();
}

void AnalyticsClient::Tick() {
    if (core::Time::UnscaledTime() >= _nextFlush) {
        Flush();
    }
}

void AnalyticsClient::Flush() {
    if (_http == nullptr || _sending) {
        return;
    }
    const bool somethingNew =
        !_state->events.empty() || !_state->crashes.empty() || !_state->properties.empty();
    _nextFlush = core::Time::UnscaledTime() + std::max(_settings.flushSeconds, _backoff);
    if (!somethingNew) {
        return;
    }
    const size_t events = std::min<size_t>(_state->events.size(), _settings.batchSize);
    const size_t crashes = std::min<size_t>(_state->crashes.size(), 100);
    nlohmann::json batch{
        {"installId", _installId},
        {"events",
         nlohmann::json(std::vector<nlohmann::json>(
             _state->events.begin(), _state->events.begin() + static_cast<std::ptrdiff_t>(events)))},
        {"crashes",
         nlohmann::json(std::vector<nlohmann::json>(
             _state->crashes.begin(), _state->crashes.begin() + static_cast<std::ptrdiff_t>(crashes)))},
        {"userProperties", _state->properties}};
    HttpRequest request =
        HttpRequest::Make("POST", _settings.intakeUrl + "/v1/analytics/batch",
                          batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    request.headers.emplace_back("Content-Type", "application/json");
    if (_accessToken) {
        request.headers.emplace_back("Authorization", "Bearer " + *_accessToken);
    }
    _sending = true;
    const nlohmann::json sentProperties = _state->properties;
    [](AnalyticsClient* self, std::weak_ptr<State> alive, async::Task<HttpResponse> answer, size_t sentEvents,
       size_t sentCrashes, nlohmann::json properties) -> async::Task<> {
        const HttpResponse response = co_await answer;
        if (alive.expired()) {
            co_return;
        }
        self->_sending = false;
        State& state = *self->_state;
        const bool rejected = response.status >= 400 && response.status < 500 && response.status != 401 &&
                              response.status != 408 && response.status != 429;
        if (response.Ok() || rejected) {
            if (rejected) {
                core::Log::Error("The analytics intake refused a batch (" + std::to_string(response.status) +
                                 "): " + response.body.substr(0, 300));
            }
            state.events.erase(state.events.begin(), state.events.begin() + static_cast<long>(sentEvents));
            state.crashes.erase(state.crashes.begin(),
                                state.crashes.begin() + static_cast<long>(sentCrashes));
            // A property set again while sending stays for the next batch.
            for (auto it = properties.begin(); it != properties.end(); ++it) {
                if (state.properties.contains(it.key()) && state.properties[it.key()] == it.value()) {
                    state.properties.erase(it.key());
                }
            }
            self->_backoff = 0.0;
            self->Store();
            if (!state.events.empty()) {
                self->_nextFlush = core::Time::UnscaledTime(); // more waiting: next frame
            }
        } else {
            self->_backoff =
                std::min(LongestBackoff, std::max(self->_settings.flushSeconds, self->_backoff * 2.0));
            self->_nextFlush = core::Time::UnscaledTime() + self->_backoff;
        }
    }(this, _state, _http->Send(std::move(request)), events, crashes, sentProperties)
                                                             .Forget();
}

} // namespace engine::net
