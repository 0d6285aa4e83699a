/*
 * Checks what a harness run takes in and gives out as text: scripts and level names parsed from
 * strings, a JSON report written to disk, and the one-line summary of a result. The parsers and
 * the summary are static calls on plain values, so no scene or harness is started. The report test
 * goes through a real file in the binary directory and parses it again.
 */
#include "game/harness/LevelRun.h"

#include "game/harness/RunHarness.h"
#include "game/harness/RunReport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

TEST(LevelRunTest, ScriptsAndLevelNamesAreReadOrRefusedByLine) {
    std::ifstream file(std::string(BRISTLE_TEST_DATA_DIR) + "/World1Level1.txt");
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(LevelRun::ParseScript(text.str()).size(), 7u);
    // The comment and the blank line yield no step, so element 0 comes from the third line.
    EXPECT_EQ(LevelRun::ParseScript("# nothing\n\n5 axis Horizontal -0.5\n")[0].frame, 5u);
    // A tap is a press and, a frame later, a release.
    const auto tap = LevelRun::ParseScript("40 tap 640 395.5\n");
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].frame, 40u);
    EXPECT_EQ(tap[1].frame, 41u);
    // The three non-finite values need cases of their own: nan compares false with both ends of a
    // range, so a plain check for too small or too large would let it through.
    for (const char* bad :
         {"x key Up down", "3 key Jump down", "3 key Up pressed", "3 axis Vertical 2", "3 wave Up down",
          "3 key Up down now", "3 axis Vertical nan", "3 axis Vertical -nan", "3 axis Vertical inf",
          "3 tap 10", "3 tap -1 5", "3 tap 1x 5"}) {
        // The good first line shows that one bad line refuses the whole script, even after a valid
        // step.
        EXPECT_THROW(LevelRun::ParseScript(std::string("0 key Up down\n") + bad), std::invalid_argument)
            << bad;
    }
    int world = 0;
    int level = 0;
    bool challenge = false;
    LevelRun::ParseLevel("2-5c", world, level, challenge);
    EXPECT_EQ(world, 2);
    EXPECT_EQ(level, 5);
    EXPECT_TRUE(challenge);
    EXPECT_THROW(LevelRun::ParseLevel("2", world, level, challenge), std::invalid_argument);
}

// A logged error may carry any bytes (a path, a server's answer); the report must still be written.
TEST(RunReportTest, ErrorLinesWithInvalidUtf8AreWrittenReplaced) {
    const std::filesystem::path file =
        std::filesystem::path(BRISTLE_BINARY_DIR) / "test_game_harness_report.json";
    nlohmann::ordered_json report;
    // The bytes ff and fe never occur in UTF-8, and nlohmann's dump throws on them by default.
    // Each one becomes its own U+FFFD, so two bad bytes give two EF BF BD groups.
    report["errors"] = std::vector<std::string>{"cannot open /tmp/\xff\xfe.db", "fine"};
    ASSERT_NO_THROW(RunReport::Write(file, report));
    std::ifstream in(file);
    const nlohmann::json read = nlohmann::json::parse(in);
    EXPECT_EQ(read["errors"][0], "cannot open /tmp/\xEF\xBF\xBD\xEF\xBF\xBD.db");
    EXPECT_EQ(read["errors"][1], "fine");
}

} // namespace

namespace {

TEST(RunHarnessTest, TheSummaryLineNamesLevelResultStarsAndTime) {
    EXPECT_EQ(RunHarness::Summary({{"world", 1},
                                   {"level", 1},
                                   {"challenge", false},
                                   {"result", "passed"},
                                   {"stars", 3},
                                   {"gameSeconds", 3.6733}}),
              "Level 1-1: passed, 3 stars, 3.7 s");
    // One star drops the plural, the challenge flag adds the c, and 12.04 keeps its decimal as
    // 12.0.
    EXPECT_EQ(RunHarness::Summary({{"world", 2},
                                   {"level", 5},
                                   {"challenge", true},
                                   {"result", "died"},
                                   {"stars", 1},
                                   {"gameSeconds", 12.04}}),
              "Level 2-5c: died, 1 star, 12.0 s");
}

} // namespace
