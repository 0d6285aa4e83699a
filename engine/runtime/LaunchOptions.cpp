#include "engine/runtime/LaunchOptions.h"

#include "engine/runtime/OptionError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <set>
#include <string>

namespace engine::runtime {
namespace {

constexpr std::string_view kPrefix = "--";

struct Argument {
    std::string_view name;
    std::optional<std::string_view> inlineValue; // from --name=value
};

Argument Split(std::string_view text) {
    text.remove_prefix(kPrefix.size());
    if (const size_t equals = text.find('='); equals != std::string_view::npos) {
        return {text.substr(0, equals), text.substr(equals + 1)};
    }
    return {text, std::nullopt};
}

uint64_t ParseFrames(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) {
        throw OptionError("--frames needs a whole number above zero, not '" + std::string(text) + "'.");
    }
    return value;
}

double ParseSeconds(const std::string& name, std::string_view text) {
    const std::string copy(text);
    size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(copy, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != copy.size() || !std::isfinite(value) || value <= 0.0) {
        throw OptionError(name + " needs a number of seconds above zero, not '" + copy + "'.");
    }
    return value;
}

} // namespace

// Two positive whole numbers joined by '-', with an optional 'c' at the end.
static bool IsLevelName(std::string_view text) {
    if (text.ends_with('c')) {
        text.remove_suffix(1);
    }
    const size_t dash = text.find('-');
    auto number = [](std::string_view digits) {
        return !digits.empty() && digits.size() < 6 && digits.front() != '0' &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && number(text.substr(0, dash)) && number(text.substr(dash + 1));
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view text = args[i];
        if (text == "-h") {
            options.help = true;
            continue;
        }
        if (!text.starts_with(kPrefix) || text.size() == kPrefix.size()) {
            throw OptionError("Unexpected argument '" + std::string(text) + "'; options start with --.");
        }
        const Argument argument = Split(text);
        const std::string name = "--" + std::string(argument.name);

        const bool takesValue =
            argument.name == "frames" || argument.name == "screenshot" || argument.name == "profile" ||
            argument.name == "content" || argument.name == "scene" || argument.name == "run-for" ||
            argument.name == "background-for" || argument.name == "report" || argument.name == "level" ||
            argument.name == "input" || argument.name == "until";
        const bool isFlag =
            argument.name == "headless" || argument.name == "help" || argument.name == "autoplay";
        if (!takesValue && !isFlag) {
            throw OptionError("Unknown option '" + name + "'; see --help.");
        }
        if (!seen.insert(name).second) {
            throw OptionError(name + " was given twice.");
        }
        if (isFlag) {
            if (argument.inlineValue) {
                throw OptionError(name + " takes no value.");
            }
            (argument.name == "help"       ? options.help
             : argument.name == "autoplay" ? options.autoplay
                                           : options.headless) = true;
            continue;
        }

        std::string_view value;
        if (argument.inlineValue) {
            value = *argument.inlineValue;
        } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with(kPrefix)) {
            value = args[++i];
        } else {
            throw OptionError(name + " needs a value.");
        }
        if (value.empty()) {
            throw OptionError(name + " needs a value.");
        }

        if (argument.name == "frames") {
            options.frames = ParseFrames(value);
        } else if (argument.name == "screenshot") {
            options.screenshot = std::filesystem::path(value);
        } else if (argument.name == "profile") {
            options.profile = std::filesystem::path(value);
        } else if (argument.name == "content") {
            options.content = std::filesystem::path(value);
        } else if (argument.name == "run-for") {
            options.runFor = ParseSeconds(name, value);
        } else if (argument.name == "background-for") {
            options.backgroundFor = ParseSeconds(name, value);
        } else if (argument.name == "report") {
            options.report = std::filesystem::path(value);
        } else if (argument.name == "level") {
            if (!IsLevelName(value)) {
                throw OptionError(
                    "--level needs WORLD-LEVEL, such as 1-3 or 1-3c for a challenge level, not '" +
                    std::string(value) + "'.");
            }
            options.level = std::string(value);
        } else if (argument.name == "input") {
            options.input = std::filesystem::path(value);
        } else if (argument.name == "until") {
            if (value != "passed" && value != "died" && value != "expired") {
                throw OptionError("--until needs passed, died or expired, not '" + std::string(value) + "'.");
            }
            options.until = std::string(value);
        } else {
            options.scene = std::string(value);
        }
    }
    return options;
}

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

std::string LaunchOptions::Usage(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [options]\n"
           "  --headless          no window; runs on a fixed 1/60 s clock\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --profile DIR       keep device data in DIR instead of the user's data folder\n"
           "  --content DIR       read content from DIR instead of the source tree's content/\n"
           "  --scene NAME        start in the named scene\n"
           "  --run-for SECONDS   end after this much of the run's own clock, with a clean quit\n"
           "  --background-for S  halfway through, go to the background for S seconds of that clock\n"
           "  --report FILE       write a JSON report of the run's end state\n"
           "  --level W-L[c]      start level L of world W (c: its challenge level) directly\n"
           "  --input FILE        feed the scripted input in FILE to the level\n"
           "  --until OUTCOME     end the run when the level is passed, died or expired\n"
           "  --autoplay          with --level: the autoplay planner plays the level with the player's "
           "controls\n"
           "  --help              show this text\n";
}

} // namespace engine::runtime
