/*
 * Pins how a level's figures add up to one score, and which rows of scores DifficultyCurve::Check
 * complains about. The row tests build levels from seconds alone, so a rise or dip can be read
 * straight from the numbers. They compare all complaints as one text, so wording, count and order
 * all matter.
 */
#include "game/autoplay/DifficultyCurve.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A level whose score is just its seconds, so a row reads as its scores.
LevelDifficulty Level(const std::string& name, double seconds, bool breather = false) {
    LevelDifficulty level;
    level.name = name;
    level.seconds = seconds;
    level.breather = breather;
    return level;
}

// Ends every fault with a newline, so two lists compare as one string and a mismatch prints
// readably; no faults gives an empty string.
std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) {
        text += fault + "\n";
    }
    return text;
}

} // namespace

TEST(DifficultyCurve, ScoreWeighsHitsAboveSecondsAndCountsWhatTheLevelHolds) {
    LevelDifficulty level = Level("1-1", 10.0);
    EXPECT_DOUBLE_EQ(level.Score(), 10.0);
    level.maxHp = 3;
    level.hpLeft = 1;
    // Each lost hit point weighs 8: 10 + (3 - 1) * 8 = 26.
    EXPECT_DOUBLE_EQ(level.Score(), 26.0); // two hits
    level.hpLeft = 5;                      // more than the most never counts as a gain
    level.bombs = 2;
    level.dodges = 4;
    level.enemies = 3;
    level.tiles = 100;
    // The hit term is 0 here. The rest follow the order of the fields above: 2 bombs at 1.5, 4
    // dodges at 2, 3 enemies at 2 and 100 tiles at 0.05, 32 in all.
    EXPECT_DOUBLE_EQ(level.Score(), 10.0 + 3.0 + 8.0 + 6.0 + 5.0);
}

TEST(DifficultyCurve, RowsMustRiseExceptAtBreathersSpacedFourApart) {
    struct Case {
        const char* what;
        std::vector<LevelDifficulty> normal;
        std::vector<std::string> faults;
    };
    // Every row but its named flaw is in order, so one fault at most is expected. In the row with
    // breathers too close, 1-4 (3) beats 1-2 (2) and 1-6 (4) beats 1-4 (3), which leaves the
    // spacing of 1-3 and 1-5 as the sole complaint.
    const std::vector<Case> cases = {
        {"rising", {Level("1-1", 5), Level("1-2", 6), Level("1-3", 9)}, {}},
        {"a dip",
         {Level("1-1", 5), Level("1-2", 8), Level("1-3", 7)},
         {"1-3: scores 7.0, not above 1-2 (8.0)"}},
        {"a level equal to the one before",
         {Level("1-1", 5), Level("1-2", 5)},
         {"1-2: scores 5.0, not above 1-1 (5.0)"}},
        // The level after a breather must beat the level before the breather, not the breather.
        {"a breather",
         {Level("1-1", 5), Level("1-2", 8), Level("1-3", 3, true), Level("1-4", 7)},
         {"1-4: scores 7.0, not above 1-2 (8.0)"}},
        {"breathers four apart",
         {Level("1-1", 1), Level("1-2", 2, true), Level("1-3", 3), Level("1-4", 4), Level("1-5", 5),
          Level("1-6", 1, true), Level("1-7", 6)},
         {}},
        {"breathers too close",
         {Level("1-1", 1), Level("1-2", 2), Level("1-3", 1, true), Level("1-4", 3), Level("1-5", 1, true),
          Level("1-6", 4)},
         {"1-5: a breather only 2 levels after the breather 1-3 (at most one in 4)"}},
        {"a breather first",
         {Level("1-1", 1, true), Level("1-2", 2)},
         {"1-1: the first level of a row cannot be a breather"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Joined(DifficultyCurve::Check(row.normal, {})), Joined(row.faults));
    }
}

TEST(DifficultyCurve, EachChallengeLevelScoresAboveItsNormalLevelAndItsRowRises) {
    const std::vector<LevelDifficulty> normal = {Level("2-1", 5), Level("2-2", 9), Level("2-3", 12)};
    const std::vector<LevelDifficulty> challenge = {Level("2-1c", 7), Level("2-2c", 9), Level("2-3c", 8)};
    // Faults within the challenge row come first, then those against the normal row. 2-3c fails
    // both ways and is listed twice; 2-2c only ties with 2-2, which is not enough.
    EXPECT_EQ(Joined(DifficultyCurve::Check(normal, challenge)), "2-3c: scores 8.0, not above 2-2c (9.0)\n"
                                                                 "2-2c: scores 9.0, not above 2-2 (9.0)\n"
                                                                 "2-3c: scores 8.0, not above 2-3 (12.0)\n");
}
