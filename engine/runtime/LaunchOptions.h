#pragma once
// What the command line asks of the engine. The application adds its own options to the same
// CommandLine; see CommandLine for the rules every option follows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::runtime {

class CommandLine;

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
    // The window's size in points (headless: the frame's in pixels); none: 1280x720.
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    std::optional<Size> size;
    bool help = false; // set by Parse only

    // "WxH", each side a whole number from 240 to 8192. Throws OptionError naming `option`.
    static Size ReadSize(const std::string& option, const std::string& value);

    // Adds the engine's options to `line`, read into `options` when it parses.
    static void Register(CommandLine& line, LaunchOptions& options);

    // A command line of the engine's options only, `args` without the program name; `help` tells of
    // -h or --help. Throws OptionError.
    static LaunchOptions Parse(const std::vector<std::string>& args);
    static LaunchOptions Parse(int argc, const char* const* argv);
    static std::string Usage(std::string_view program);
};

} // namespace engine::runtime
