/*
 * Binds the run's command-line options to their fields and validates them in two stages. The
 * callbacks in Register judge a value on its own, while Check, called once all options are read,
 * refuses combinations that don't fit together. Both throw OptionError, so the caller has one kind
 * of failure to handle.
 */
#include "game/harness/RunOptions.h"

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/OptionError.h"

#include <algorithm>
#include <string_view>

using engine::runtime::CommandLine;
using engine::runtime::OptionError;

namespace {

// Two positive whole numbers joined by '-', with an optional 'c' at the end.
bool IsLevelName(std::string_view text) {
    // Takes off one 'c' at most, so "1-3c" passes and "1-3cc" fails. "0-1", "01-2", "1-" and
    // "1-2-3" fail as well.
    if (text.ends_with('c')) {
        text.remove_suffix(1);
    }
    const size_t dash = text.find('-');
    auto number = [](std::string_view digits) {
        // The empty test must come first, as front() on an empty view is undefined. Five digits at
        // most keep a number within 99999, well inside a 32-bit int.
        return !digits.empty() && digits.size() < 6 && digits.front() != '0' &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The npos test is needed: without a dash, dash + 1 wraps to 0, both halves become the whole
    // text, and "12" would pass as a level name.
    return dash != std::string_view::npos && number(text.substr(0, dash)) && number(text.substr(dash + 1));
}

} // namespace

// The callbacks hold options by reference, so it must still be alive when the line is parsed.
void RunOptions::Register(CommandLine& line, RunOptions& options) {
    line.AddValue("report", "FILE", "write a JSON report of the run's end state", options.report);
    line.AddValue("audio-log", "FILE",
                  "write every sound event and parameter change, with its frame, to FILE", options.audioLog);
    line.AddValue("level", "W-L[c]", "start level L of world W (c: its challenge level) directly",
                  [&options](const std::string& value) {
                      // Checks the form only. Whether the level exists is known once the content
                      // is loaded, and RunHarness::CheckAgainst tests that.
                      if (!IsLevelName(value)) {
                          throw OptionError(
                              "--level needs WORLD-LEVEL, such as 1-3 or 1-3c for a challenge level, not '" +
                              value + "'.");
                      }
                      options.level = value;
                  });
    line.AddValue("input", "FILE", "feed the scripted input in FILE to the level", options.input);
    line.AddValue("until", "OUTCOME", "end the run when the level is passed, died or expired",
                  [&options](const std::string& value) {
                      // The match is exact and case-sensitive: "Passed" is refused.
                      if (value != "passed" && value != "died" && value != "expired") {
                          throw OptionError("--until needs passed, died or expired, not '" + value + "'.");
                      }
                      options.until = value;
                  });
    line.AddValue("record", "FILE", "record the run onto a replay tape in FILE", options.record);
    line.AddValue("replay", "FILE", "play the replay tape in FILE back, stopping where play differs",
                  options.replay);
    line.AddValue("cloud", "URL",
                  "use the game server at URL (accounts, cloud save, its development sign-in) instead of the "
                  "configured one",
                  [&options](const std::string& value) {
                      if (!value.starts_with("http://") && !value.starts_with("https://")) {
                          throw OptionError("--cloud needs an http:// or https:// address, not '" + value +
                                            "'.");
                      }
                      options.cloud = value;
                      // Removes all trailing slashes, not just one, so the stored address never
                      // ends in '/'. The empty test guards back().
                      while (!options.cloud.empty() && options.cloud.back() == '/') {
                          options.cloud.pop_back();
                      }
                  });
    line.AddFlag("autoplay", "with --level: the autoplay planner plays the level with the player's controls",
                 options.autoplay);
}

void RunOptions::Check() const {
    // --record is absent here because it also works without a level, recording from the game's
    // first scene.
    if (level.empty() && (!input.empty() || !until.empty() || autoplay)) {
        throw OptionError("--input, --until and --autoplay need --level.");
    }
    // The planner and a script would both drive the same ScriptedInput.
    if (autoplay && !input.empty()) {
        throw OptionError("--autoplay plays the level itself; it takes no --input.");
    }
    // --report, --audio-log and --cloud are not in this list and may go with a replay.
    if (!replay.empty() &&
        (!level.empty() || !input.empty() || !until.empty() || autoplay || !record.empty())) {
        throw OptionError(
            "--replay plays what its tape holds; it takes no --level, --input, --until, --autoplay "
            "or --record.");
    }
}
