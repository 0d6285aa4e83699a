/*
 * Writes each level report to the log and, when there is an analytics client, also queues it there
 * as an event.
 */
#include "engine/net/LevelProgressReporter.h"

#include "engine/core/Log.h"
#include "engine/net/AnalyticsClient.h"

namespace engine::net {

void LevelProgressReporter::Started(const std::string& progressionId) {
    core::Log::Info("Level progress started: " + progressionId);
    if (_client != nullptr) {
        _client->LogEvent(StartedEvent, {{"ProgressionId", progressionId}});
    }
}

// Finished(true, 1200, "level-3") logs "Level progress finished: level-3 completed, score 1200"
// and sends Completed as 1 and Score as 1200; a level not completed sends 0 with its score.
void LevelProgressReporter::Finished(bool completed, int32_t score, const std::string& progressionId) {
    core::Log::Info("Level progress finished: " + progressionId +
                    (completed ? " completed, score " : " not completed, score ") + std::to_string(score));
    if (_client != nullptr) {
        _client->LogEvent(FinishedEvent, {{"ProgressionId", progressionId},
                                          {"Completed", int64_t{completed ? 1 : 0}},
                                          {"Score", int64_t{score}}});
    }
}

} // namespace engine::net
