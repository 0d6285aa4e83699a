/*
 * Feeds worlds to LevelChecker and checks which faults come back, with the file, field and message
 * a level designer would need to find the mistake. Broken fixtures each carry one mistake, while
 * other tests load the sound fixture and spoil a copy in memory. Two stages are covered: LoadWorld
 * throws for a world it cannot accept, and CheckWorld returns a list of faults for one that did
 * load. The shipped worlds go through the same check, so a mistake in real level data fails here
 * too.
 */
#include "game/autoplay/LevelChecker.h"

#include "game/level/contents/WorldConfig.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One fixture and the single fault it must give. The file has no folder or extension, the field is
// relative to levelConfigs[0], and the message need only be a part of the full text.
struct BrokenLevel {
    const char* file;
    const char* field;
    const char* message;
};

std::string Fixture(const std::string& name) {
    return std::string(BRISTLE_TEST_DATA_DIR) + "/checker/" + name + ".json";
}

// Uses a new checker for every fixture. The second argument is the name that the faults carry in
// their file field, not a path to open.
std::vector<LevelFault> Check(const std::string& name) {
    LevelChecker checker;
    return checker.CheckWorld(LevelChecker::LoadWorld(Fixture(name)), name + ".json");
}

} // namespace

TEST(LevelChecker, EachBrokenLevelGetsExactlyItsFaultWithFileAndField) {
    // To add a case, the fixture must break one rule and no other, since a second fault fails the
    // test. The star times 15, 12, 40, for example, are out of order just once, between the first
    // two.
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
        {"PatrolBehindBushes",
         "spawnConfig.enemies[0].movementBehaviourConfig.pathPatrolConfig.points[1].point",
         "patrol point (6, 0) cannot be walked to from the spawn at (0, 4)"},
        {"ZoneWithoutFreeTile", "spawnConfig.enemies[0].movementBehaviourConfig.randomMovementConfig.zone",
         "holds no free tile"},
        {"ZoneBehindBushes", "spawnConfig.enemies[0].movementBehaviourConfig.randomMovementConfig.zone",
         "has no free tile that can be walked to from the spawn at (0, 4)"},
        {"StarTimesOutOfOrder", "timeFor3Stars", "not 15, 12, 40"},
        {"CameraBorderTooSmall", "cameraConfig", "does not contain the grid"},
    };
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.file);
        const std::vector<LevelFault> faults = Check(broken.file);
        // Stops the test before faults[0] is read from an empty list; the printed text has the
        // same guard.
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
    // Without this, an empty list of worlds would pass the loop below having checked nothing.
    ASSERT_FALSE(shipped.empty());
    for (const auto& file : shipped) {
        LevelChecker checker;
        for (const LevelFault& fault :
             checker.CheckWorld(LevelChecker::LoadWorld(file), file.filename().string())) {
            // Does not stop the test, so one run lists the faults of all shipped worlds.
            ADD_FAILURE() << fault.Text();
        }
    }
}

TEST(LevelChecker, WorldThatDoesNotLoadNamesTheFile) {
    try {
        LevelChecker::LoadWorld(std::string(BRISTLE_TEST_DATA_DIR) + "/NoSuchWorld.json");
        // Records the failure and returns from the test, so the catch below sees what the loader
        // threw.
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
    // Set after loading, so the loader's limit of 256 does not step in. 65536 x 65536 is 2^32, one
    // more than an unsigned 32-bit count can hold.
    world.levelConfigs[0].gridConfig.gridSize = {65536, 65536};
    LevelChecker checker;
    const std::vector<LevelFault> faults = checker.CheckWorld(world, "Built.json");
    ASSERT_FALSE(faults.empty());
    // The size must be the first fault; others may follow it.
    EXPECT_EQ(faults[0].field, "levelConfigs[0].gridConfig.gridSize");
}

TEST(LevelChecker, AWorldWhoseLevelTemplateDoesNotExistIsAFault) {
    WorldConfig world = LevelChecker::LoadWorld(Fixture("Sound"));
    world.levelTemplate = "NoSuchLevel";
    LevelChecker checker;
    const std::vector<LevelFault> faults = checker.CheckWorld(world, "Sound.json");
    ASSERT_EQ(faults.size(), 1u);
    // The template belongs to the world, so its field has no levelConfigs prefix.
    EXPECT_EQ(faults[0].field, "levelTemplate");
    EXPECT_NE(faults[0].message.find("template 'NoSuchLevel' does not exist"), std::string::npos)
        << faults[0].message;
}

// The view of a size-5 camera: 10 high, 13.33 wide at 4:3 and 23.33 at 21:9.
TEST(LevelChecker, CameraBordersMustHoldTheViewOnEveryScreenAndStayOnTheBackground) {
    // One camera setup and the fault it must give. The size comes last with a default, so that
    // only the case with a bigger camera has to state it.
    struct Case {
        const char* name;
        bool follow;
        engine::math::Vector3 low;
        engine::math::Vector3 high;
        const char* field; // empty: no fault
        const char* message;
        float cameraSize = 5.0f;
    };
    // The Sound level's grid runs from (0, 0) to (8.5, 4); the Level template's picture, 40 x 13, is
    // centred on it: x -15.75 to 24.25, y -4.5 to 8.5.
    const Case cases[] = {
        {"following inside the picture", true, {-6.0f, -1.5f, 0}, {18.0f, 8.5f, 0}, "", ""},
        {"too narrow at 21:9 (the 16:9 view fits)",
         true,
         {-5.0f, -1.5f, 0},
         {14.0f, 8.5f, 0},
         "levelConfigs[0].cameraConfig",
         "smaller than the view (23.3333 x 10 at 21:9"},
        {"too low for any screen",
         true,
         {-6.0f, -1.5f, 0},
         {18.0f, 7.0f, 0},
         "levelConfigs[0].cameraConfig",
         "the camera would move against the pig"},
        {"following past the picture's right end",
         true,
         {-6.0f, -1.5f, 0},
         {26.0f, 8.5f, 0},
         "levelConfigs[0].cameraConfig.borderRightUpperCorner",
         "x 24.3 to 26, y -1.5 to 8.5 past"},
        {"following past its left end",
         true,
         {-17.0f, -1.5f, 0},
         {8.5f, 8.5f, 0},
         "levelConfigs[0].cameraConfig.borderLeftBottomCorner",
         "past the world's background (template 'Level')"},
        {"placed once, the 21:9 view on the picture", false, {-1.5f, -1.5f, 0}, {11.0f, 5.5f, 0}, "", ""},
        {"placed once, off centre: 4:3 cuts the grid",
         false,
         {-1.0f, -1.5f, 0},
         {15.0f, 5.5f, 0},
         "levelConfigs[0].gridConfig",
         "a 4:3 screen (13.3333 x 10 around the border's middle) cuts its grid off"},
        {"placed once, a bigger camera shows past the picture",
         false,
         {-1.5f, -1.5f, 0},
         {11.0f, 5.5f, 0},
         "levelConfigs[0].cameraConfig",
         "y -7 to 11 past the world's background",
         9.0f},
    };
    const WorldConfig sound = LevelChecker::LoadWorld(Fixture("Sound"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so one case's border and camera size do not carry over into
        // the next.
        WorldConfig world = sound;
        world.levelConfigs[0].cameraConfig = {c.follow, c.low, c.high};
        world.cameraSize = c.cameraSize;
        LevelChecker checker;
        const std::vector<LevelFault> faults = checker.CheckWorld(world, "Sound.json");
        if (std::string(c.field).empty()) {
            EXPECT_TRUE(faults.empty()) << faults[0].Text();
            continue;
        }
        // Prints the first and the last fault when the count is wrong, as an unexpected second
        // fault is usually the one to look at.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? ""
                                                        : faults[0].Text() + " / " + faults.back().Text());
        EXPECT_EQ(faults[0].field, c.field);
        EXPECT_NE(faults[0].message.find(c.message), std::string::npos) << faults[0].message;
    }

    WorldConfig flat = sound;
    flat.cameraSize = 0.0f;
    LevelChecker checker;
    const std::vector<LevelFault> faults = checker.CheckWorld(flat, "Sound.json");
    // A camera without size is reported once for the world, with no further faults about the
    // levels' borders.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].field, "cameraSize");
}
