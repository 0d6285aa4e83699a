/*
 * Checks that the engine's options and the run's options share one command line, and that a bad
 * line is refused with an exact message. Each test builds a Line, which registers both sets on one
 * parser; parsing then fills the two option structs, and a check across options follows. Message
 * texts are compared in full, so a change of wording in the options has to be made here too.
 */
#include "game/harness/RunOptions.h"

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchOptions.h"
#include "engine/runtime/OptionError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::runtime::CommandLine;
using engine::runtime::LaunchOptions;
using engine::runtime::OptionError;

// The application's command line: the engine's options and the run's, on one line.
struct Line {
    CommandLine line;
    LaunchOptions engine;
    RunOptions run;

    Line() {
        LaunchOptions::Register(line, engine);
        RunOptions::Register(line, run);
    }
    // Check comes after the whole line is read, because rules between options, such as --until
    // needing --level, must not depend on the order in which they were typed.
    void Parse(const std::vector<std::string>& args) {
        line.Parse(args);
        run.Check();
    }
};

TEST(RunOptionsTest, ReadsTheRunOptionsBesideTheEngines) {
    Line a;
    // Values are given both as a separate word and after an equals sign; the two forms may be
    // mixed on one line.
    a.Parse(
        {"--headless", "--level", "2-5c", "--input=steps.txt", "--until", "died", "--report", "out/r.json"});
    EXPECT_TRUE(a.engine.headless);
    EXPECT_EQ(a.run.level, "2-5c");
    EXPECT_EQ(a.run.input, "steps.txt");
    EXPECT_EQ(a.run.until, "died");
    EXPECT_EQ(a.run.report, "out/r.json");
    EXPECT_FALSE(a.run.autoplay);

    Line b;
    b.Parse({"--level=1-1", "--autoplay", "--frames", "60", "--record", "run.tape"});
    EXPECT_EQ(b.run.record, "run.tape");
    EXPECT_TRUE(b.run.autoplay);
    EXPECT_EQ(b.engine.frames, 60u);
    EXPECT_FALSE(b.line.WantsHelp());
}

TEST(RunOptionsTest, BadRunCommandLinesSayWhatIsWrong) {
    const std::string kReplayAlone =
        "--replay plays what its tape holds; it takes no --level, --input, --until, --autoplay or --record.";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Some cases fix details of the rules. Level 1-0 shows that levels count from 1, and a
    // repeated option is refused even when its two forms differ. A replay with --until but no
    // --level breaks two rules and reports the missing --level, so that rule is tested before the
    // replay one.
    const std::vector<Case> cases = {
        {{"--report"}, "--report needs a value."},
        {{"--level", "3"}, "--level needs WORLD-LEVEL, such as 1-3 or 1-3c for a challenge level, not '3'."},
        {{"--level", "1-0"},
         "--level needs WORLD-LEVEL, such as 1-3 or 1-3c for a challenge level, not '1-0'."},
        {{"--level", "1-2x"},
         "--level needs WORLD-LEVEL, such as 1-3 or 1-3c for a challenge level, not '1-2x'."},
        {{"--level", "1-1", "--level=1-2"}, "--level was given twice."},
        {{"--until", "won"}, "--until needs passed, died or expired, not 'won'."},
        {{"--autoplay=yes"}, "--autoplay takes no value."},
        {{"--until", "passed"}, "--input, --until and --autoplay need --level."},
        {{"--autoplay"}, "--input, --until and --autoplay need --level."},
        {{"--level", "1-1", "--autoplay", "--input", "steps.txt"},
         "--autoplay plays the level itself; it takes no --input."},
        {{"--level", "1-1", "--fullscreen"}, "Unknown option '--fullscreen'; see --help."},
        {{"--replay", "a.tape", "--level", "1-1"}, kReplayAlone},
        {{"--replay", "a.tape", "--record", "b.tape"}, kReplayAlone},
        {{"--replay", "a.tape", "--until", "passed"}, "--input, --until and --autoplay need --level."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A fresh Line for each case keeps an option from an earlier case from counting as given
        // twice. ADD_FAILURE does not throw, so the remaining cases still run.
        try {
            Line line;
            line.Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const OptionError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(RunOptionsTest, UsageListsBothSetsOfOptionsAndHelpLast) {
    Line a;
    // Asking for help is not an error: Parse returns normally and only the flag tells the caller.
    a.Parse({"-h"});
    EXPECT_TRUE(a.line.WantsHelp());
    const std::string usage = a.line.Usage("bristle-dash");
    for (const char* option : {"--headless", "--frames N", "--report FILE", "--level W-L[c]", "--input FILE",
                               "--until OUTCOME", "--autoplay", "--record FILE", "--replay FILE"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // A second help line would make the last position differ from the first.
    EXPECT_EQ(usage.rfind("  --help"), usage.find("  --help"));
    EXPECT_GT(usage.find("  --help"), usage.find("--autoplay"));
}

} // namespace
