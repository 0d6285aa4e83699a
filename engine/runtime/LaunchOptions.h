#pragma once
// What the command line asks of a run. Options are `--name value` or `--name=value`; each may be given
// once, so a script that sets one twice learns of it instead of getting whichever came last.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::runtime {

struct LaunchOptions {
    bool headless = false;
    std::optional<uint64_t> frames;   // stop after this many frames; none: run until quit
    std::filesystem::path screenshot; // empty: no screenshot
    std::filesystem::path profile;    // empty: the user's data folder
    std::filesystem::path content;    // empty: the source tree's content
    std::string scene;                // empty: the application's first scene
    // Seconds of the run's own clock (real time in a window, 1/60 s a frame headless, going on while
    // the game is paused) after which the run ends with a clean quit; none: the frame limit decides.
    std::optional<double> runFor;
    // Halfway through the run the application goes to the background for this many seconds of the
    // run's device clock, which then jumps ahead, and comes back.
    std::optional<double> backgroundFor;
    std::filesystem::path report; // empty: no report; the application writes it
    // A level to start directly, "W-L" or "W-Lc" (a challenge level); empty: none.
    std::string level;
    std::filesystem::path input; // scripted input for the run; empty: none
    // Ends the run at the first such outcome of the level: "passed", "died" or "expired"; empty: none.
    std::string until;
    // The level is played by the autoplay planner through the player's own controls.
    bool autoplay = false;
    bool help = false;

    // `args` without the program name. Throws OptionError.
    static LaunchOptions Parse(const std::vector<std::string>& args);
    static LaunchOptions Parse(int argc, const char* const* argv);
    static std::string Usage(std::string_view program);
};

} // namespace engine::runtime
