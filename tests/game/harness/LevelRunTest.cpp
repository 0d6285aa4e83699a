#include "game/harness/LevelRun.h"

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
    EXPECT_EQ(LevelRun::ParseScript("# nothing\n\n5 axis Horizontal -0.5\n")[0].frame, 5u);
    for (const char* bad : {"x key Up down", "3 key Jump down", "3 key Up pressed", "3 axis Vertical 2",
                            "3 wave Up down", "3 key Up down now"}) {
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

} // namespace
