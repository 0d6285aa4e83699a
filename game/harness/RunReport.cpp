/*
 * Collects the run's end state from the game's live global objects into one JSON object and puts
 * it on disk. Build reads what exists at the moment of the call, so it has to run before the scene
 * and its LevelRun are torn down. Write then swaps the finished text into place.
 */
#include "game/harness/RunReport.h"

#include "engine/scene/SceneLoader.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/progress/TriesManager.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

nlohmann::ordered_json RunReport::Build(const std::vector<std::string>& errors) {
    nlohmann::ordered_json report;
    auto* scenes = engine::scene::SceneLoader::Current();
    report["scene"] = scenes != nullptr ? scenes->ActiveSceneName() : "";
    // Null when no manager exists, for instance in a run that ended before start-up made one; the
    // fields below are then null.
    GlobalManager* manager = GlobalManager::Instance();
    report["initialized"] = GlobalManager::Initialized();
    if (const TriesManager* tries = manager != nullptr ? manager->TriesManager() : nullptr) {
        report["tries"] = tries->Tries();
        report["maxTries"] = tries->MaxTries();
        report["timeUntilRestoration"] = tries->TimeUntilRestoration();
        report["freeRestorsLeft"] = tries->FreeTryRestorsLeft();
    } else {
        // Nulls rather than zeros keep the keys present and let a reader tell "not available" from
        // a real count of 0.
        report["tries"] = nullptr;
        report["maxTries"] = nullptr;
        report["timeUntilRestoration"] = nullptr;
        report["freeRestorsLeft"] = nullptr;
    }
    if (const PlayerAnalyticsManager* statistics =
            manager != nullptr ? manager->PlayerAnalyticsManager() : nullptr) {
        report["playTime"] = statistics->PlayTime();
        report["triesUsed"] = statistics->TriesUsed();
    } else {
        report["playTime"] = nullptr;
        report["triesUsed"] = nullptr;
    }
    if (const LevelRun* run = LevelRun::Current()) {
        // Held in a local because items() only refers to the object it walks; a temporary could be
        // gone before the loop runs.
        const nlohmann::ordered_json level = run->Report();
        for (const auto& [key, value] : level.items()) {
            report[key] = value;
        }
    }
    // Set after the level's fields are merged in, so none of them can replace the error list.
    report["errors"] = errors;
    return report;
}

void RunReport::Write(const std::filesystem::path& file, const nlohmann::ordered_json& report) {
    // Lies beside the target, which keeps the rename within one folder.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered text is flushed first.
        std::ofstream out(temporary, std::ios::trunc);
        // Logged lines may hold any bytes (paths, answers from servers): invalid UTF-8 is replaced.
        out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Also catches a file that never opened, since writing to such a stream leaves it failed.
        if (!out) {
            throw std::runtime_error("Cannot write the report " + file.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        throw std::runtime_error("Cannot write the report " + file.string() + ": " + error.message());
    }
}
