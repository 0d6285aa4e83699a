/*
 * Declares the engine's own options and reads them into a LaunchOptions. Register ties each option
 * to a field by reference, and both Parse and Usage go through it, so the help text and the
 * accepted options can't drift apart. The Parse overload for argc and argv only drops the program
 * name and passes the rest on.
 */
#include "engine/runtime/LaunchOptions.h"

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/OptionError.h"

#include <charconv>
#include <string_view>

namespace engine::runtime {

// The readers keep a reference to `options`, so it must outlive the parsing of `line`, and a copy
// made earlier won't receive the values.
void LaunchOptions::Register(CommandLine& line, LaunchOptions& options) {
    line.AddFlag("headless", "no window; runs on a fixed 1/60 s clock", options.headless);
    line.AddValue("frames", "N", "stop after N frames", [&options](const std::string& value) {
        // A reader receives just the value, so the option's name is passed along for the error
        // message.
        options.frames = CommandLine::ReadCount("--frames", value);
    });
    line.AddValue("screenshot", "FILE", "write a PNG of the last frame", options.screenshot);
    line.AddValue("profile", "DIR", "keep device data in DIR instead of the user's data folder",
                  options.profile);
    line.AddValue("content", "DIR", "read content from DIR instead of the source tree's content/",
                  options.content);
    line.AddValue("scene", "NAME", "start in the named scene", options.scene);
    line.AddValue("run-for", "SECONDS", "end after this much of the run's own clock, with a clean quit",
                  [&options](const std::string& value) {
                      options.runFor = CommandLine::ReadSeconds("--run-for", value);
                  });
    line.AddValue("size", "WxH", "the window's size (headless: the frame's), for example 1920x1080",
                  [&options](const std::string& value) { options.size = ReadSize("--size", value); });
    line.AddValue("background-for", "S", "halfway through, go to the background for S seconds of that clock",
                  [&options](const std::string& value) {
                      options.backgroundFor = CommandLine::ReadSeconds("--background-for", value);
                  });
}

LaunchOptions::Size LaunchOptions::ReadSize(const std::string& option, const std::string& value) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    // True only if the whole text is one number that fits an int. A minus sign gets through here
    // and is caught by the range check below.
    auto side = [](std::string_view text, int& out) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    const size_t x = value.find('x');
    Size size;
    // Splits at the first `x`: `1280x720x2` leaves `720x2` for the height, which fails. The npos
    // test must come first, as npos + 1 wraps to 0 and would read the whole text as the height.
    if (x == std::string::npos || !side(std::string_view(value).substr(0, x), size.width) ||
        !side(std::string_view(value).substr(x + 1), size.height)) {
        throw OptionError(option + ": expected WIDTHxHEIGHT such as 1280x720, not '" + value + "'.");
    }
    // Both limits are included: 240x8192 passes, 239x720 doesn't.
    if (size.width < kSmallest || size.height < kSmallest || size.width > kLargest ||
        size.height > kLargest) {
        throw OptionError(option + ": each side is from " + std::to_string(kSmallest) + " to " +
                          std::to_string(kLargest) + ", not '" + value + "'.");
    }
    return size;
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    CommandLine line;
    Register(line, options);
    line.Parse(args);
    // Copied by hand, since help is the command line's own flag and not one that Register ties to
    // a field.
    options.help = line.WantsHelp();
    return options;
}

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    // With an argc of 0 there is no program name to skip; starting at argv + 1 would put the start
    // past the end.
    return Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::string LaunchOptions::Usage(std::string_view program) {
    // Never read; Register needs something for its options to refer to.
    LaunchOptions options;
    CommandLine line;
    Register(line, options);
    return line.Usage(program);
}

} // namespace engine::runtime
