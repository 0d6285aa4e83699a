/*
 * Leaves a file on disk for as long as a run lasts, so one found at start-up means the last run
 * never got as far as removing it. Begin has to look for the old marker before it writes its own,
 * and End relies on the path Begin stored.
 */
#include "engine/platform/CrashMarker.h"

#include "engine/core/Log.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace engine::platform {

void CrashMarker::Begin(const std::filesystem::path& folder) {
    _previous.reset();
    _file = folder / FileName;
    std::error_code error;
    if (std::filesystem::exists(_file, error)) {
        std::ifstream in(_file);
        std::stringstream started;
        started << in.rdbuf();
        _previous = "The previous run did not end cleanly (started " + started.str() + ").";
    }
    std::filesystem::create_directories(folder, error);
    std::ofstream out(_file, std::ios::trunc);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    out << "unix time " << seconds.count();
    if (!out) {
        core::Log::Warning("Cannot write the run marker " + _file.string());
    }
}

void CrashMarker::End() {
    if (_file.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(_file, error);
    // An empty path makes a second End do nothing.
    _file.clear();
}

} // namespace engine::platform
