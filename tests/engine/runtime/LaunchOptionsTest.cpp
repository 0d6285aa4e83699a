/*
 * Pins down the command line: which spellings are accepted, what each option defaults to and the
 * exact words of every refusal listed. Parse takes either a list of arguments or argc and argv,
 * and returns the options or throws an OptionError whose text is meant for the user. Options that
 * may be absent are read as optionals or empty strings, so "not given" stays distinct from any
 * valid value.
 */
#include "engine/runtime/LaunchOptions.h"

#include "engine/runtime/OptionError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::runtime {
namespace {

TEST(LaunchOptionsTest, ReadsEveryOptionInBothSpellings) {
    // Values come both as the next argument and after an equals sign. The flag --headless stands
    // right before another option, which it must not swallow as its value.
    const LaunchOptions options = LaunchOptions::Parse(
        std::vector<std::string>{"--headless", "--frames", "120", "--screenshot=out/shot.png", "--profile",
                                 "/tmp/p", "--content=/tmp/c", "--scene", "Demo"});
    EXPECT_TRUE(options.headless);
    // Fatal, because reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(options.frames.has_value());
    EXPECT_EQ(*options.frames, 120u);
    EXPECT_EQ(options.screenshot, "out/shot.png");
    EXPECT_EQ(options.profile, "/tmp/p");
    EXPECT_EQ(options.content, "/tmp/c");
    EXPECT_EQ(options.scene, "Demo");
    EXPECT_FALSE(options.help);
}

TEST(LaunchOptionsTest, ReadsTheSize) {
    const LaunchOptions options = LaunchOptions::Parse(std::vector<std::string>{"--size=2560x1080"});
    EXPECT_EQ(options.size, (LaunchOptions::Size{2560, 1080}));
    // Without the option the size is empty and not some default, so the caller can tell that
    // nothing was asked for.
    EXPECT_FALSE(LaunchOptions::Parse(std::vector<std::string>{}).size);
}

TEST(LaunchOptionsTest, ReadsTheRunClockOptions) {
    // Seconds may have a fraction, and a whole number such as 1200 is read as well.
    const LaunchOptions options =
        LaunchOptions::Parse(std::vector<std::string>{"--run-for", "90.5", "--background-for=1200"});
    EXPECT_EQ(options.runFor, 90.5);
    EXPECT_EQ(options.backgroundFor, 1200.0);
}

TEST(LaunchOptionsTest, NothingGivenMeansAWindowRunUntilQuit) {
    const LaunchOptions options = LaunchOptions::Parse(std::vector<std::string>{});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_TRUE(options.screenshot.empty());
    EXPECT_TRUE(options.scene.empty());

    // The first entry is the program's name, which this form of Parse skips: three entries, two
    // options. Read as an argument, it would be refused for not starting with dashes.
    const char* argv[] = {"bristle-dash", "--frames=1", "-h"};
    const LaunchOptions fromArgv = LaunchOptions::Parse(3, argv);
    // An empty optional never equals 1, so this also checks that a value is there.
    EXPECT_EQ(fromArgv.frames, 1u);
    EXPECT_TRUE(fromArgv.help);
}

// Messages are compared whole, so changing a word in the parser means changing it here too.
TEST(LaunchOptionsTest, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Some pairs mark fine lines. After --frames, "--headless" counts as an option and so the
    // value is missing, while "-5" is taken as the value and refused as a number. A number must
    // use up its whole text, so "12x" and "2s" fail, as does one too large to hold. A size is
    // first checked for its form, then for its range: "1280x" fails the first, while "-800x600"
    // passes it and fails the second. Giving an option twice is refused even when the two
    // spellings differ.
    const std::vector<Case> cases = {
        {{"--fullscreen"}, "Unknown option '--fullscreen'; see --help."},
        {{"headless"}, "Unexpected argument 'headless'; options start with --."},
        {{"--"}, "Unexpected argument '--'; options start with --."},
        {{"--frames"}, "--frames needs a value."},
        {{"--frames", "--headless"}, "--frames needs a value."},
        {{"--screenshot="}, "--screenshot needs a value."},
        {{"--frames", "ten"}, "--frames needs a whole number above zero, not 'ten'."},
        {{"--frames", "0"}, "--frames needs a whole number above zero, not '0'."},
        {{"--frames", "-5"}, "--frames needs a whole number above zero, not '-5'."},
        {{"--frames", "12x"}, "--frames needs a whole number above zero, not '12x'."},
        {{"--frames", "99999999999999999999999"},
         "--frames needs a whole number above zero, not '99999999999999999999999'."},
        {{"--headless=yes"}, "--headless takes no value."},
        {{"--frames", "2", "--frames=3"}, "--frames was given twice."},
        {{"--headless", "--headless"}, "--headless was given twice."},
        {{"--scene", "Demo", "extra"}, "Unexpected argument 'extra'; options start with --."},
        {{"--run-for", "0"}, "--run-for needs a number of seconds above zero, not '0'."},
        {{"--run-for", "soon"}, "--run-for needs a number of seconds above zero, not 'soon'."},
        {{"--run-for", "2s"}, "--run-for needs a number of seconds above zero, not '2s'."},
        {{"--background-for", "-1"}, "--background-for needs a number of seconds above zero, not '-1'."},
        {{"--background-for=inf"}, "--background-for needs a number of seconds above zero, not 'inf'."},
        {{"--level", "1-1"}, "Unknown option '--level'; see --help."},
        {{"--report=out.json"}, "Unknown option '--report'; see --help."},
        {{"--size", "1280"}, "--size: expected WIDTHxHEIGHT such as 1280x720, not '1280'."},
        {{"--size", "1280x"}, "--size: expected WIDTHxHEIGHT such as 1280x720, not '1280x'."},
        {{"--size", "-800x600"}, "--size: each side is from 240 to 8192, not '-800x600'."},
        {{"--size", "800x600x2"}, "--size: expected WIDTHxHEIGHT such as 1280x720, not '800x600x2'."},
        {{"--size", "100x100"}, "--size: each side is from 240 to 8192, not '100x100'."},
        {{"--size", "99999x600"}, "--size: each side is from 240 to 8192, not '99999x600'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        try {
            LaunchOptions::Parse(c.args);
            // Not fatal, unlike FAIL, so the remaining command lines are still tried after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const OptionError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Each entry is looked for anywhere in the text, with the name of its value, so the order and
// layout of the help may change freely. A new option has to be added to this list by hand to be
// covered.
TEST(LaunchOptionsTest, UsageListsEveryOption) {
    const std::string usage = LaunchOptions::Usage("bristle-dash");
    for (const char* option :
         {"--headless", "--frames N", "--screenshot FILE", "--profile DIR", "--content DIR", "--scene NAME",
          "--run-for SECONDS", "--background-for S", "--size WxH", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace engine::runtime
