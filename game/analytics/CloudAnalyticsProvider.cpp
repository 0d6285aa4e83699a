/*
 * Turns each event parameter into a kind the client accepts, sends the event, then logs it as one
 * line. LogEvent converts and describes the parameters in the same loop; the client and the log
 * come after it, so one unsupported parameter drops the whole event. A null client skips the
 * sending, but the conversion still runs and can still throw.
 */
#include "game/analytics/CloudAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/text/NumberFormat.h"

#include <stdexcept>

using engine::net::AnalyticsClient;

namespace {
// bool and int64_t match no branch and reach the throw, even though the converted integers are
// 64-bit.
AnalyticsClient::Value Convert(const std::string& key, const AnalyticsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return int64_t{*i};
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return static_cast<double>(*f);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    throw std::invalid_argument("The analytics service does not support the type of parameter \"" + key +
                                "\".");
}
} // namespace

void CloudAnalyticsProvider::SetProperty(const std::string& name, const std::string& value) {
    if (_client != nullptr) {
        _client->SetUserProperty(name, value);
    }
}

// A bool or int64_t would give an empty text, as in "[key, ]", but LogEvent calls Convert first,
// which throws for them.
std::string CloudAnalyticsProvider::Describe(const std::string& key, const AnalyticsValue& value) {
    std::string text;
    if (const auto* i = std::get_if<int32_t>(&value)) {
        text = std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        text = engine::text::FormatReal(static_cast<double>(*f), "R");
    } else if (const auto* d = std::get_if<double>(&value)) {
        text = engine::text::FormatReal(*d, "R");
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        text = *s;
    }
    return "[" + key + ", " + text + "]";
}

void CloudAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    AnalyticsClient::Parameters converted;
    std::string listed;
    // The map is sorted by key, so level 3 and mode "easy" are listed as "[level, 3]; [mode,
    // easy]".
    for (const auto& [key, value] : parameters) {
        converted.emplace_back(key, Convert(key, value));
        listed += (listed.empty() ? "" : "; ") + Describe(key, value);
    }
    if (_client != nullptr) {
        _client->LogEvent(name, converted);
    }
    engine::core::Log::Info("Event logged: " + name + " : {" + listed + "}");
}
