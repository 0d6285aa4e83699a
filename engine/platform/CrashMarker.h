#pragma once
// Tells whether the previous run ended without quitting cleanly (a crash, a kill, a power loss): a
// marker file in the profile folder exists from the start of a run to its clean end. Begin at start-up,
// End on a clean quit; what Begin found stays readable for the whole run.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

class CrashMarker final {
public:
    static constexpr const char* FileName = "running.marker";

    // Reads the previous run's marker, if any, and writes this run's. A folder that cannot be written
    // is logged as a warning; the run goes on.
    static void Begin(const std::filesystem::path& folder);
    static void End();

    // The report of the previous run's unclean end, or none.
    static const std::optional<std::string>& PreviousRunReport() { return _previous; }

private:
    static inline std::optional<std::string> _previous;
    static inline std::filesystem::path _file;
};

} // namespace engine::platform
