#pragma once
// The publisher's level-progress reporting: level started, and level finished with whether it was
// completed and its score, by progression id. Sent through the analytics queue as two events of its own.

#include <cstdint>
#include <string>

namespace engine::net {

class AnalyticsClient;

class LevelProgressReporter final {
public:
    static constexpr const char* StartedEvent = "LevelProgressStarted";
    static constexpr const char* FinishedEvent = "LevelProgressFinished";

    // `client` null: reports are only logged.
    explicit LevelProgressReporter(AnalyticsClient* client) : _client(client) {}

    void Started(const std::string& progressionId);
    void Finished(bool completed, int32_t score, const std::string& progressionId);

private:
    AnalyticsClient* _client;
};

} // namespace engine::net
