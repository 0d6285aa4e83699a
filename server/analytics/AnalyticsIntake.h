#pragma once
// Batches of analytics events, user properties and crash reports from the game, checked whole and
// stored whole, with the account (when signed in) and the install id.
#include "server/core/Clock.h"
#include "server/store/Store.h"

#include <nlohmann/json.hpp>
#include <string>

namespace server {

class AnalyticsIntake {
public:
    AnalyticsIntake(Store& store, const Clock& clock);

    // `uid` is empty when the sender is not signed in. Throws ApiError `invalid-argument` naming
    // the first bad item; nothing is stored then.
    nlohmann::json Accept(const nlohmann::json& body, const std::string& uid);

    // One JSON object a line, as `bristle-server events` prints them.
    static nlohmann::json EventJson(const AnalyticsEvent& event);
    static nlohmann::json CrashJson(const CrashReport& crash);

private:
    Store& _store;
    const Clock& _clock;
};

} // namespace server
