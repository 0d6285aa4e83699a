/*
 * Queues events, crashes and user properties as JSON, mirrors the queue to the key-value store
 * after each change, and posts it in batches. Tick runs once per frame and calls Flush when the
 * time has come; Flush picks one owner and starts Send, which awaits a token and the HTTP answer
 * before it trims the queue. Only one Send runs at a time, guarded by _sending, and new records
 * are appended at the back, so the counts taken in Flush still describe the front of the queue
 * when the answer arrives.
 */
#include "engine/net/AnalyticsClient.h"

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/CloudError.h"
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
// Ceiling in seconds for the doubling delay: with flushSeconds at 10, failures in a row wait 10,
// 20, 40, 80, 160 and then 300.
constexpr double LongestBackoff = 300.0;

std::string OwnerOf(const nlohmann::json& record) {
    // A record made while nobody was signed in has no "owner" key and reads as the empty string.
    return record.value("owner", std::string());
}

// How many of the leading records belong to `owner`: a batch speaks for one account.
size_t LeadingRun(const nlohmann::json& records, const std::string& owner, size_t most) {
    size_t n = 0;
    // Stops at the first record of someone else, even if more of the owner's follow: owners A, A,
    // B, A give 2 for A. Sent records can thus be erased as one block from the front.
    while (n < records.size() && n < most && OwnerOf(records[n]) == owner) {
        ++n;
    }
    return n;
}

nlohmann::json WithoutOwners(const nlohmann::json& records, size_t count) {
    nlohmann::json sent = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) {
        // Works on a copy, because the queued record must keep its owner in case the batch has to
        // be sent again.
        nlohmann::json record = records[i];
        record.erase("owner");
        sent.push_back(std::move(record));
    }
    return sent;
}
} // namespace

// Held by a shared_ptr whose only lasting owner is the client, so a weak_ptr to it also tells a
// suspended Send whether the client still exists.
struct AnalyticsClient::State {
    nlohmann::json events = nlohmann::json::array();
    nlohmann::json crashes = nlohmann::json::array();
    nlohmann::json properties = nlohmann::json::object(); // by owner ("" for nobody), then by name
};

AnalyticsClient::AnalyticsClient(Settings settings, platform::IKeyValueStore& store)
    : _settings(std::move(settings)), _store(store), _state(std::make_shared<State>()) {
    // An empty stored id counts as missing and is replaced.
    if (auto id = _store.Get(InstallIdKey); id && !id->empty()) {
        _installId = *id;
    } else {
        _installId = platform::SecureRandom::HexString(16);
        Keep(InstallIdKey, _installId);
    }
    if (auto queued = _store.Get(QueueKey)) {
        try {
            // parse throws before anything is assigned, so unreadable text leaves the three empty
            // containers of State.
            const nlohmann::json saved = nlohmann::json::parse(*queued);
            _state->events = saved.value("events", nlohmann::json::array());
            _state->crashes = saved.value("crashes", nlohmann::json::array());
            _state->properties = saved.value("propertiesByOwner", nlohmann::json::object());
            // Kept before records had owners: they were nobody's.
            if (const auto old = saved.value("userProperties", nlohmann::json::object()); !old.empty()) {
                _state->properties[""] = old;
            }
        } catch (const std::exception& error) {
            core::Log::Warning(std::string("The queued analytics are unreadable and start again: ") +
                               error.what());
        }
    }
    // Without an address _http stays null, which Flush and Holds test, and no frame subscription
    // is made; records are still queued and stored.
    if (!_settings.intakeUrl.empty()) {
        _http = std::make_unique<HttpClient>();
        _frames = core::Engine::Current().FrameEnded.Subscribe([this] { Tick(); });
        _nextFlush = core::Time::UnscaledTime() + _settings.flushSeconds;
    }
}

// Defined here because destroying the unique_ptr needs the complete HttpClient type, which the
// header only declares.
AnalyticsClient::~AnalyticsClient() = default;

size_t AnalyticsClient::QueuedEvents() const {
    return _state->events.size();
}

bool AnalyticsClient::Holds(const std::string& uid) const {
    if (_http == nullptr) {
        return false; // nothing is ever sent, so nothing waits for the account
    }
    const auto owned = [&uid](const nlohmann::json& record) { return OwnerOf(record) == uid; };
    return std::any_of(_state->events.begin(), _state->events.end(), owned) ||
           std::any_of(_state->crashes.begin(), _state->crashes.end(), owned) ||
           _state->properties.contains(uid);
}

std::string AnalyticsClient::Owner() const {
    // Until UseAccounts has supplied the callback, records belong to nobody.
    return _accounts.signedIn ? _accounts.signedIn() : std::string();
}

void AnalyticsClient::Store() {
    const nlohmann::json saved{
        {"events", _state->events}, {"crashes", _state->crashes}, {"propertiesByOwner", _state->properties}};
    // Invalid UTF-8 in a name or message is replaced; the default handler of dump would throw
    // instead.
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
        // The value is wrapped under its type, so an integer 3 is sent as {"int": 3} and a double
        // as {"float": ...}.
        if (const auto* i = std::get_if<int64_t>(&value)) {
            params[key] = {{"int", *i}};
        } else if (const auto* f = std::get_if<double>(&value)) {
            params[key] = {{"float", *f}};
        } else {
            params[key] = {{"text", std::get<std::string>(value)}};
        }
    }
    nlohmann::json event{{"name", name}, {"time", NowMilliseconds()}, {"params", params}};
    if (std::string owner = Owner(); !owner.empty()) {
        event["owner"] = std::move(owner);
    }
    _state->events.push_back(std::move(event));
    Store();
    // A full batch goes out without waiting for the timer. If a send is already under way, Flush
    // returns and the event simply stays queued.
    if (_state->events.size() >= _settings.batchSize) {
        Flush();
    }
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    // The last value set for a name wins; operator[] creates the owner's object on first use.
    _state->properties[Owner()][name] = value;
    Store();
}

void AnalyticsClient::ReportCrash(const std::string& message, const std::string& stackTrace, bool fatal) {
    nlohmann::json crash{
        {"time", NowMilliseconds()}, {"message", message}, {"stackTrace", stackTrace}, {"fatal", fatal}};
    if (std::string owner = Owner(); !owner.empty()) {
        crash["owner"] = std::move(owner);
    }
    _state->crashes.push_back(std::move(crash));
    // Written to the store at once, since a fatal crash may leave no later frame; the sending is
    // left to Tick.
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
    // Moved forward before the queue is examined, so an empty queue is looked at once per interval
    // and not in each frame.
    _nextFlush = core::Time::UnscaledTime() + std::max(_settings.flushSeconds, _backoff);
    const State& state = *_state;
    std::string owner;
    if (!state.events.empty()) {
        // The oldest event decides whose batch this is, then the oldest crash. With only
        // properties left, the first key is taken, and the empty one sorts before the others.
        owner = OwnerOf(state.events.front());
    } else if (!state.crashes.empty()) {
        owner = OwnerOf(state.crashes.front());
    } else if (!state.properties.empty()) {
        owner = state.properties.begin().key();
    } else {
        return;
    }
    // With a batchSize of 200 and 250 queued events of which the first 120 are A's, this takes
    // 120; the next batch starts with the following owner.
    const size_t events = LeadingRun(state.events, owner, _settings.batchSize);
    const size_t crashes = LeadingRun(state.crashes, owner, 100);
    nlohmann::json batch{{"installId", _installId},
                         {"events", WithoutOwners(state.events, events)},
                         {"crashes", WithoutOwners(state.crashes, crashes)},
                         {"userProperties", state.properties.value(owner, nlohmann::json::object())}};
    _sending = true;
    Send(std::move(owner), std::move(batch), events, crashes).Forget();
}

async::Task<> AnalyticsClient::Send(std::string owner, nlohmann::json batch, size_t sentEvents,
                                    size_t sentCrashes) {
    // The client may be destroyed during either co_await. After each one this is checked before a
    // member is touched.
    const std::weak_ptr<State> alive = _state;
    std::string token;
    if (!owner.empty() && _accounts.accessToken) {
        bool reachable = true;
        try {
            token = co_await _accounts.accessToken(owner, _refreshToken);
        } catch (const CloudError& error) {
            // Without a session of that account its records still count, under the install id.
            reachable = error.Code() == "no-session";
        } catch (const std::exception&) {
            reachable = false;
        }
        if (alive.expired()) {
            co_return;
        }
        if (!reachable) {
            // Nothing was sent, so the queue is left as it is and the same records are tried again
            // after the delay.
            _sending = false;
            _backoff = std::min(LongestBackoff, std::max(_settings.flushSeconds, _backoff * 2.0));
            _nextFlush = core::Time::UnscaledTime() + _backoff;
            co_return;
        }
    }
    // Kept so that the values sent can be compared with those current when the answer arrives.
    const nlohmann::json properties = batch["userProperties"];
    HttpRequest request =
        HttpRequest::Make("POST", _settings.intakeUrl + "/v1/analytics/batch",
                          batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    request.headers.emplace_back("Content-Type", "application/json");
    if (!token.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    const HttpResponse response = co_await _http->Send(std::move(request));
    if (alive.expired()) {
        co_return;
    }
    _sending = false;
    // Only one such immediate retry: a second 401 finds _refreshToken set, falls through to the
    // backoff below and clears the flag.
    if (response.status == 401 && !token.empty() && !_refreshToken) {
        // The token ran out or was revoked on the way: try again at once with a fresh one.
        _refreshToken = true;
        _nextFlush = core::Time::UnscaledTime();
        co_return;
    }
    _refreshToken = false;
    State& state = *_state;
    // These 4xx answers would come back the same for the same batch, so it is dropped; otherwise
    // it would block the queue behind it. 401, 408, 429 and 5xx keep it for a retry.
    const bool rejected = response.status >= 400 && response.status < 500 && response.status != 401 &&
                          response.status != 408 && response.status != 429;
    if (response.Ok() || rejected) {
        if (rejected) {
            core::Log::Error("The analytics intake refused a batch (" + std::to_string(response.status) +
                             "): " + response.body.substr(0, 300));
        }
        state.events.erase(state.events.begin(), state.events.begin() + static_cast<long>(sentEvents));
        state.crashes.erase(state.crashes.begin(), state.crashes.begin() + static_cast<long>(sentCrashes));
        // A property set again while sending stays for the next batch.
        if (state.properties.contains(owner)) {
            nlohmann::json& kept = state.properties[owner];
            for (auto it = properties.begin(); it != properties.end(); ++it) {
                // If "level" was sent as "3" and has become "4" since, the values differ and "4"
                // stays queued.
                if (kept.contains(it.key()) && kept[it.key()] == it.value()) {
                    kept.erase(it.key());
                }
            }
            if (kept.empty()) {
                state.properties.erase(owner);
            }
        }
        _backoff = 0.0;
        Store();
        if (!state.events.empty() || !state.crashes.empty() || !state.properties.empty()) {
            _nextFlush = core::Time::UnscaledTime(); // more waiting: next frame
        }
        // Raised after the queue is trimmed and stored, so a listener that asks Holds sees the new
        // state. A refused batch raises it too, as its records are also gone.
        BatchSent.Raise();
    } else {
        _backoff = std::min(LongestBackoff, std::max(_settings.flushSeconds, _backoff * 2.0));
        _nextFlush = core::Time::UnscaledTime() + _backoff;
    }
}

} // namespace engine::net
