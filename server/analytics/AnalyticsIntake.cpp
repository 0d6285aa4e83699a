/*
 * Checks a JSON batch item by item, copies it into an AnalyticsBatch and writes that to the store
 * in a single call at the end. A failed check throws through Bad, so it ends the batch before the
 * store is called. Events are handled first, then crashes, then user properties, and events and
 * crashes share one receive time. Params and context are kept as JSON text in the records, and
 * EventJson and CrashJson parse that text back.
 */
#include "server/analytics/AnalyticsIntake.h"

#include "server/core/ApiError.h"

#include <cmath>

namespace server {

using nlohmann::json;

namespace {
constexpr size_t kMaxEvents = 500;
constexpr size_t kMaxCrashes = 100;
constexpr size_t kMaxParams = 25;
constexpr size_t kMaxEventName = 40;
constexpr size_t kMaxPropertyName = 24;
constexpr size_t kMaxTextValue = 100;
constexpr size_t kMaxPropertyValue = 36;
constexpr size_t kMaxProperties = 25;
// Message and stack trace are limited in bytes, through size(); text parameters and property
// values are limited in characters, through Utf8Length.
constexpr size_t kMaxMessage = size_t{4} * 1024;
constexpr size_t kMaxStack = size_t{64} * 1024;
constexpr size_t kMaxContextEntries = 32;

// Being noreturn lets callers treat the code after a failed check as reached only with good input.
// The first argument is the path to the item, for instance events[3].params.level.
[[noreturn]] void Bad(const std::string& where, const std::string& why) {
    throw ApiError(400, "invalid-argument", where + ": " + why);
}

// Characters, not bytes: limits on texts are what a person reads.
size_t Utf8Length(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points: the bytes E2 82 AC of a euro sign add 1, not 3.
    size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// An empty name is refused before name[0] is read. The unsigned char values matter because isalpha
// and isalnum are undefined for negative characters.
bool IsName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

bool IsInstallId(const std::string& id) {
    if (id.size() < 8 || id.size() > 64)
        return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_')
            return false;
    return true;
}

// A missing or null time is allowed and gives nullopt; EventJson and CrashJson then leave "time"
// out. Another non-integer, such as 1.5 or a text, fails the whole batch.
std::optional<int64_t> ClientTime(const json& item, const std::string& where) {
    if (!item.contains("time") || item["time"].is_null())
        return std::nullopt;
    if (!item["time"].is_number_integer())
        Bad(where, "\"time\" must be milliseconds since 1970 as an integer");
    return item["time"].get<int64_t>();
}

// Returns a rebuilt copy, not the input, because float values are rewritten on the way. Each
// parameter wraps its value in an object whose one key is the type, as in {"level": {"int": 3}}.
json CheckParams(const json& params, const std::string& where) {
    if (!params.is_object())
        Bad(where, "\"params\" must be an object");
    if (params.size() > kMaxParams)
        Bad(where, "more than 25 parameters");
    json checked = json::object();
    for (const auto& [key, typed] : params.items()) {
        std::string at = where + ".params." + key;
        if (!IsName(key, kMaxEventName))
            Bad(at, "a parameter name is 1 to 40 letters, digits and _, starting with a letter");
        if (!typed.is_object() || typed.size() != 1)
            Bad(at, "a parameter is {\"int\": n}, {\"float\": x} or {\"text\": \"...\"}");
        const std::string type = typed.begin().key();
        const json& value = typed.begin().value();
        if (type == "int") {
            if (!value.is_number_integer())
                Bad(at, "an int parameter needs a 64-bit integer");
        } else if (type == "float") {
            if (!value.is_number() || !std::isfinite(value.get<double>()))
                Bad(at, "a float parameter needs a finite number");
            // Whole numbers are accepted as floats and stored as doubles, so {"float": 3} becomes
            // {"float": 3.0} and readers see one number type. The continue skips the unchanged
            // copy below.
            checked[key] = {{"float", value.get<double>()}};
            continue;
        } else if (type == "text") {
            if (!value.is_string() || Utf8Length(value.get<std::string>()) > kMaxTextValue)
                Bad(at, "a text parameter needs a text of at most 100 characters");
        } else {
            Bad(at, "the analytics service does not support the parameter type \"" + type + "\"");
        }
        checked[key] = typed;
    }
    return checked;
}
} // namespace

AnalyticsIntake::AnalyticsIntake(Store& store, const Clock& clock) : _store(store), _clock(clock) {}

// The sender needs at least one identity: a uid, an install id or both. Both are copied into each
// event and crash, with an empty string for the missing one.
json AnalyticsIntake::Accept(const json& body, const std::string& uid) {
    if (!body.is_object())
        Bad("batch", "the body must be a JSON object");
    std::string installId;
    if (body.contains("installId") && !body["installId"].is_null()) {
        if (!body["installId"].is_string() || !IsInstallId(body["installId"].get<std::string>()))
            Bad("installId", "an install id is 8 to 64 of letters, digits, - and _");
        installId = body["installId"].get<std::string>();
    }
    if (uid.empty() && installId.empty())
        Bad("installId", "required when not signed in");

    AnalyticsBatch batch;
    batch.ReceivedAt = _clock.NowMillis();
    auto list = [&](const char* name, size_t max) -> const json& {
        // The lambda returns a reference, so the empty list used for a missing or null entry must
        // outlive the call; hence static.
        static const json empty = json::array();
        if (!body.contains(name) || body[name].is_null())
            return empty;
        if (!body[name].is_array())
            Bad(name, "must be a list");
        if (body[name].size() > max)
            Bad(name, "more than " + std::to_string(max) + " items in one batch");
        return body[name];
    };
    const json& events = list("events", kMaxEvents);
    for (size_t i = 0; i < events.size(); ++i) {
        std::string where = "events[" + std::to_string(i) + "]";
        const json& e = events[i];
        if (!e.is_object())
            Bad(where, "an event must be an object");
        // A missing or non-text name becomes empty, which IsName refuses, so one message covers
        // these cases and a malformed name.
        std::string name = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "";
        if (!IsName(name, kMaxEventName))
            Bad(where, "an event name is 1 to 40 letters, digits and _, starting with a letter");
        json params = e.contains("params") ? CheckParams(e["params"], where) : json::object();
        batch.Events.push_back({batch.ReceivedAt, ClientTime(e, where), uid, installId, name, params.dump()});
    }
    const json& crashes = list("crashes", kMaxCrashes);
    for (size_t i = 0; i < crashes.size(); ++i) {
        std::string where = "crashes[" + std::to_string(i) + "]";
        const json& c = crashes[i];
        if (!c.is_object() || !c.contains("message") || !c["message"].is_string())
            Bad(where, "a crash report needs a \"message\" text");
        // Starts from the defaults for the optional fields: not fatal, no stack trace and an empty
        // context object. The checks below overwrite them only where the sender gave a value other
        // than null.
        CrashReport report{batch.ReceivedAt,
                           ClientTime(c, where),
                           uid,
                           installId,
                           false,
                           c["message"].get<std::string>(),
                           "",
                           "{}"};
        if (report.Message.size() > kMaxMessage)
            Bad(where, "the message is longer than 4 KiB");
        if (c.contains("stackTrace") && !c["stackTrace"].is_null()) {
            if (!c["stackTrace"].is_string() || c["stackTrace"].get<std::string>().size() > kMaxStack)
                Bad(where, "\"stackTrace\" must be a text of at most 64 KiB");
            report.StackTrace = c["stackTrace"].get<std::string>();
        }
        if (c.contains("fatal") && !c["fatal"].is_null()) {
            if (!c["fatal"].is_boolean())
                Bad(where, "\"fatal\" must be true or false");
            report.Fatal = c["fatal"].get<bool>();
        }
        if (c.contains("context") && !c["context"].is_null()) {
            const json& context = c["context"];
            if (!context.is_object() || context.size() > kMaxContextEntries)
                Bad(where, "\"context\" must be an object of at most 32 texts");
            for (const auto& [key, value] : context.items())
                if (!value.is_string() || key.size() > 64 || Utf8Length(value.get<std::string>()) > 256)
                    Bad(where + ".context." + key, "a context entry is a text of at most 256 characters");
            report.Context = context.dump();
        }
        batch.Crashes.push_back(std::move(report));
    }
    if (body.contains("userProperties") && !body["userProperties"].is_null()) {
        const json& properties = body["userProperties"];
        if (!properties.is_object() || properties.size() > kMaxProperties)
            Bad("userProperties", "must be an object of at most 25 properties");
        // Without a sign-in the properties belong to the install. An install id cannot contain a
        // colon, so the prefix stays separable: abcd1234 gives install:abcd1234.
        std::string owner = uid.empty() ? "install:" + installId : uid;
        for (const auto& [name, value] : properties.items()) {
            if (!IsName(name, kMaxPropertyName))
                Bad("userProperties." + name, "a property name is 1 to 24 letters, digits and _");
            if (!value.is_string() || Utf8Length(value.get<std::string>()) > kMaxPropertyValue)
                Bad("userProperties." + name, "a property value is a text of at most 36 characters");
            batch.Properties.push_back({owner, name, value.get<std::string>()});
        }
    }
    // Reached only when no check has thrown; a batch with no items gets here too and is answered
    // with zero counts.
    _store.StoreAnalytics(batch);
    return {{"accepted",
             {{"events", batch.Events.size()},
              {"crashes", batch.Crashes.size()},
              {"userProperties", batch.Properties.size()}}}};
}

// Params is stored as text and parsed here so that it prints as nested JSON, not as a quoted
// string. With exceptions turned off, unreadable text gives a discarded value instead of a throw.
json AnalyticsIntake::EventJson(const AnalyticsEvent& e) {
    json out = {{"kind", "event"}, {"receivedAt", e.ReceivedAt},
                {"uid", e.Uid},    {"installId", e.InstallId},
                {"name", e.Name},  {"params", json::parse(e.Params, nullptr, false)}};
    if (e.ClientTime)
        out["time"] = *e.ClientTime;
    return out;
}

json AnalyticsIntake::CrashJson(const CrashReport& c) {
    json out = {{"kind", "crash"},
                {"receivedAt", c.ReceivedAt},
                {"uid", c.Uid},
                {"installId", c.InstallId},
                {"fatal", c.Fatal},
                {"message", c.Message},
                {"stackTrace", c.StackTrace},
                {"context", json::parse(c.Context, nullptr, false)}};
    if (c.ClientTime)
        out["time"] = *c.ClientTime;
    return out;
}

} // namespace server
