#include "game/autoplay/LevelChecker.h"

#include "game/level/contents/WorldConfig.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct BrokenLevel {
    const char* file;
    const char* field;
    const char* message;
};

std::string Fixture(const std::string& name) {
    return std::string(BRISTLE_TEST_DATA_DIR) + "/checker/" + name + ".json";
}

std::vector<LevelFault> Check(const std::string& name) {
    LevelChecker checker;
    return checker.CheckWorld(LevelChecker::LoadWorld(Fixture(name)), name + ".json");
}

} // namespace

TEST(LevelChecker, EachBrokenLevelGetsExactlyItsFaultWithFileAndField) {
    const BrokenLevel cases[] = {
        {"MissingTemplate", "spawnConfig.objects[0].prefab", "template 'Bushh' does not exist"},
        {"ObjectOffGrid", "spawnConfig.objects[0].position", "tile (9, 1) is off the grid"},
        {"KeyUnderStone", "spawnConfig.keyConfig.points[0]", "under an indestructible obstacle"},
        {"KeyOffGrid", "spawnConfig.keyConfig.points[0]", "key point (7, 2) is off the grid"},
        {"NoKeyPoint", "spawnConfig.keyConfig.points", "no key point"},
        {"ExitRowOutside", "gridConfig.passagePositionY", "exit row 5 is outside"},
        {"PigOnObstacle", "pigConfig.spawnConfig.position", "pig spawns on an obstacle at (1, 3)"},
        {"ShortPatrol", "spawnConfig.enemies[0].movementBehaviourConfig.pathPatrolConfig.points",
         "at least 2 points, not 1"},
        {"PatrolOnObstacle",
         "spawnConfig.enemies[0].movementBehaviourConfig.pathPatrolConfig.points[1].point",
         "patrol point (5, 1) is on an obstacle"},
        {"ZoneWithoutFreeTile", "spawnConfig.enemies[0].movementBehaviourConfig.randomMovementConfig.zone",
         "holds no free tile"},
        {"StarTimesOutOfOrder", "timeFor3Stars", "not 15, 12, 40"},
        {"CameraBorderTooSmall", "cameraConfig", "does not contain the grid"},
    };
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.file);
        const std::vector<LevelFault> faults = Check(broken.file);
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0].Text());
        EXPECT_EQ(faults[0].file, std::string(broken.file) + ".json");
        EXPECT_EQ(faults[0].field, std::string("levelConfigs[0].") + broken.field);
        EXPECT_NE(faults[0].message.find(broken.message), std::string::npos) << faults[0].message;
    }
}

TEST(LevelChecker, SoundLevelAndShippedWorldsHaveNoFault) {
    EXPECT_TRUE(Check("Sound").empty());
    // The fixture's key lies under a bush that takes a stone's place: replaced lattice tiles are free.
    const auto shipped = LevelChecker::ShippedWorlds();
    ASSERT_FALSE(shipped.empty());
    for (const auto& file : shipped) {
        LevelChecker checker;
        for (const LevelFault& fault :
             checker.CheckWorld(LevelChecker::LoadWorld(file), file.filename().string())) {
            ADD_FAILURE() << fault.Text();
        }
    }
}

TEST(LevelChecker, WorldThatDoesNotLoadNamesTheFile) {
    try {
        LevelChecker::LoadWorld(std::string(BRISTLE_TEST_DATA_DIR) + "/NoSuchWorld.json");
        FAIL() << "a missing world loaded";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchWorld"), std::string::npos) << error.what();
    }
}

// 65536 x 65536 tiles once overflowed the checker's tile count; the loader refuses it by name.
TEST(LevelChecker, AGridBeyondTheMaximumIsRefusedWithFileAndField) {
    try {
        LevelChecker::LoadWorld(Fixture("HugeGrid"));
        FAIL() << "a 65536 x 65536 grid loaded";
    } catch (const std::exception& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("HugeGrid.json"), std::string::npos) << text;
        EXPECT_NE(text.find("levelConfigs[0].gridConfig.gridSize"), std::string::npos) << text;
        EXPECT_NE(text.find("at most 256"), std::string::npos) << text;
    }
    // Built in code, past the loader: the checker reports it too, and walks no such grid.
    WorldConfig world = LevelChecker::LoadWorld(Fixture("Sound"));
    world.levelConfigs[0].gridConfig.gridSize = {65536, 65536};
    LevelChecker checker;
    const std::vector<LevelFault> faults = checker.CheckWorld(world, "Built.json");
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].field, "levelConfigs[0].gridConfig.gridSize");
}

TEST(LevelChecker, AWorldWhoseLevelTemplateDoesNotExistIsAFault) {
    WorldConfig world = LevelChecker::LoadWorld(Fixture("Sound"));
    world.levelTemplate = "NoSuchLevel";
    LevelChecker checker;
    const std::vector<LevelFault> faults = checker.CheckWorld(world, "Sound.json");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].field, "levelTemplate");
    EXPECT_NE(faults[0].message.find("template 'NoSuchLevel' does not exist"), std::string::npos)
        << faults[0].message;
}
