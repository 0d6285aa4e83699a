#pragma once
// The command line of a scripted or autoplayed run, added to the engine's own options. A new option
// is a field here and one line in Register.

#include <filesystem>
#include <string>

namespace engine::runtime {
class CommandLine;
}

struct RunOptions {
    // A level to start directly, "W-L" or "W-Lc" (a challenge level); empty: none.
    std::string level;
    std::filesystem::path input; // scripted input for the run; empty: none
    // Ends the run at the first such outcome of the level: "passed", "died" or "expired"; empty: none.
    std::string until;
    // The level is played by the autoplay planner through the player's own controls.
    bool autoplay = false;
    std::filesystem::path report;   // a JSON report of the run's end state; empty: none
    std::filesystem::path audioLog; // every sound event and parameter change of the run; empty: none
    std::filesystem::path record;   // a replay tape of the run is written here; empty: none
    std::filesystem::path replay;   // the run plays this tape back and checks it; empty: none
    // A game server (with its development issuer) in place of the configured one; empty: as configured.
    std::string cloud;

    static void Register(engine::runtime::CommandLine& line, RunOptions& options);
    // The rules between options, once all are read. Throws OptionError.
    void Check() const;
};
