/*
 * Wraps the CLI11 parser so that the faults, the usage text and the once-only rule are decided
 * here. The Add methods register an option with the parser and keep a matching Entry that says
 * where its value goes. Parse lets the parser split the arguments, then walks the options it found
 * and hands each text to its entry's reader or sets its flag. Options must therefore be added
 * before Parse, and the targets they refer to must still exist when it runs.
 */
#include "engine/runtime/CommandLine.h"

#include "engine/runtime/OptionError.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <set>

namespace engine::runtime {
namespace {

constexpr std::string_view kPrefix = "--";
constexpr size_t kUsageColumn = 20;
// What the parser records for a flag given without a value.
constexpr std::string_view kFlagGiven = "true";

} // namespace

struct CommandLine::Entry {
    std::string name; // with the dashes
    std::string valueName;
    std::string help;
    Reader read;          // empty for a flag
    bool* flag = nullptr; // null for a value
    CLI::Option* option = nullptr;
};

struct CommandLine::Parser {
    CLI::App app;
    CLI::Option* help = nullptr;
};

CommandLine::CommandLine() : _parser(std::make_unique<Parser>()) {
    CLI::App& app = _parser->app;
    // The faults and the usage are ours, one line each; unknown arguments are reported below.
    app.set_help_flag();
    // With extras allowed, the parser collects unknown arguments in remaining() instead of
    // throwing, and Parse words the error.
    app.allow_extras(true);
    // An ordinary flag, so asking for help doesn't cut parsing short: `--help --bogus` still fails
    // on `--bogus`.
    _parser->help = app.add_flag("-h,--help");
}

// Defined here because destroying the entries and the parser needs their full types, which the
// header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                           Reader read) {
    Entry entry{std::string(kPrefix) + name, valueName, help, std::move(read)};
    // An optional value, so that a missing one reaches the checks in Parse as an empty text.
    entry.option = _parser->app.add_option(entry.name)
                       ->expected(0, 1)
                       ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    _entries.push_back(std::move(entry));
}

// `target` is held by reference until Parse writes it, so it must outlive that call.
void CommandLine::AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                           std::string& target) {
    AddValue(name, valueName, help, [&target](const std::string& value) { target = value; });
}

void CommandLine::AddValue(const std::string& name, const std::string& valueName, const std::string& help,
                           std::filesystem::path& target) {
    AddValue(name, valueName, help, [&target](const std::string& value) { target = value; });
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& target) {
    Entry entry{std::string(kPrefix) + name, "", help, nullptr, &target};
    entry.option = _parser->app.add_flag(entry.name);
    _entries.push_back(std::move(entry));
}

// Settings are written as the options are walked, so when a later option throws, the targets of
// earlier ones have already changed.
void CommandLine::Parse(const std::vector<std::string>& args) {
    // The parser would take a lone "--" as the start of plain arguments; this command line has none.
    for (const std::string& arg : args) {
        if (arg == kPrefix) {
            throw OptionError("Unexpected argument '--'; options start with --.");
        }
    }
    CLI::App& app = _parser->app;
    // CLI11's vector overload takes the arguments last first and consumes them from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        throw OptionError(error.what());
    }
    for (const std::string& extra : app.remaining()) {
        // Only the name is reported: `--colour=red` gives '--colour'. A text with a single dash
        // falls through to the unexpected-argument error.
        if (extra.starts_with(kPrefix)) {
            throw OptionError("Unknown option '" + extra.substr(0, extra.find('=')) + "'; see --help.");
        }
        throw OptionError("Unexpected argument '" + extra + "'; options start with --.");
    }

    std::set<const CLI::Option*> seen;
    // An option appears here once per occurrence, in the order typed; `seen` limits the handling
    // to the first.
    for (const CLI::Option* option : app.parse_order()) {
        if (!seen.insert(option).second) {
            continue;
        }
        if (option == _parser->help) {
            _help = true;
            continue;
        }
        const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                        [option](const Entry& e) { return e.option == option; });
        if (entry == _entries.end()) {
            continue;
        }
        if (option->count() > 1) {
            throw OptionError(entry->name + " was given twice.");
        }
        const std::string& value = option->results().front();
        if (entry->flag != nullptr) {
            // A flag's text after `=` arrives here as its value, so `--headless=false` is refused
            // rather than read as off.
            if (value != kFlagGiven) {
                throw OptionError(entry->name + " takes no value.");
            }
            *entry->flag = true;
            continue;
        }
        if (value.empty()) {
            throw OptionError(entry->name + " needs a value.");
        }
        entry->read(value);
    }
}

void CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; an argc of 0 gives no arguments.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    Parse(args);
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string usage = "Usage: " + std::string(program) + " [options]\n";
    auto line = [&usage](std::string option, const std::string& help) {
        // Pads to the help column, or by one space when the option is too long: `--frames N` (10
        // characters) grows to 20, while a 25-character option becomes 26 and pushes its help to
        // the right.
        option.resize(std::max(kUsageColumn, option.size() + 1), ' ');
        usage += "  " + option + help + '\n';
    };
    for (const Entry& entry : _entries) {
        line(entry.valueName.empty() ? entry.name : entry.name + ' ' + entry.valueName, entry.help);
    }
    line("--help", "show this text");
    return usage;
}

uint64_t CommandLine::ReadCount(const std::string& option, const std::string& value) {
    uint64_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // from_chars stops at the first character that doesn't fit, so the end check refuses `12x`. A
    // minus sign, a leading space or a number beyond 64 bits comes back as an error.
    if (error != std::errc() || end != value.data() + value.size() || count == 0) {
        throw OptionError(option + " needs a whole number above zero, not '" + value + "'.");
    }
    return count;
}

double CommandLine::ReadSeconds(const std::string& option, const std::string& value) {
    size_t used = 0;
    double seconds = 0.0;
    try {
        seconds = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod accepts a numeric start, so `1.5s` gives used = 3 against a size of 4 and is refused.
    // It also reads `inf` and `nan`, which isfinite catches. An empty text passes the length test
    // as 0 == 0 and fails because the seconds stayed 0.
    if (used != value.size() || !std::isfinite(seconds) || seconds <= 0.0) {
        throw OptionError(option + " needs a number of seconds above zero, not '" + value + "'.");
    }
    return seconds;
}

} // namespace engine::runtime
