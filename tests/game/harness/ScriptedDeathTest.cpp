/*
 * Plays two small levels from a JSON world with scripted keys and checks that each run ends in
 * death with the right killer in its report. Walk loads the world, runs the level in a headless
 * harness and returns the report, which is all the test looks at. Global state is reset and the
 * random generator reseeded on each call, so the second level does not depend on the first.
 */
#include "engine/assets/Record.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/startup/GameScenes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The pig walks the middle row to and fro, a second each way, for a minute.
std::string ToAndFro() {
    std::string script;
    for (int second = 0; second < 60; ++second) {
        const char* key = second % 2 == 0 ? "Right" : "Left";
        // At 60 frames a second, Right is down from frame 0 to 59 and Left from 60 to 119. Each
        // key is released a frame before the next is pressed, so the two are never held together.
        script += std::to_string(second * 60) + " key " + key + " down\n";
        script += std::to_string(second * 60 + 59) + " key " + key + " up\n";
    }
    return script;
}

// A scripted run of one level of the fixture world.
nlohmann::ordered_json Walk(int level) {
    std::ifstream file(std::string(BRISTLE_TEST_DATA_DIR) + "/DeathLevels.json");
    std::stringstream text;
    text << file.rdbuf();
    CommonConfigs configs = CommonConfigs::Load();
    WorldConfig world;
    engine::assets::FromJson(nlohmann::json::parse(text.str()), world, "DeathLevels.json");
    // Replaces the loaded worlds, so world 1 in Init below is the fixture's.
    configs.worldConfigs = {world};

    GlobalManager::ResetForTests();
    engine::platform::Random::Shared().SetSeed(engine::platform::Random::DefaultSeed);
    nlohmann::ordered_json report;
    {
        // The store is declared before the harness, whose scenes hold its address, so it is
        // destroyed after them. The block ends both before the global reset.
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(1, level, false, "", LevelRun::ParseScript(level == 1 ? ToAndFro() : "0 key Right down\n"),
                 &harness.Script());
        // A timeout is not checked here; it shows up in the test as a result other than died.
        harness.RunUntil([&run] { return run.Result() != "running"; }, 60.0);
        report = run.Report();
    }
    GlobalManager::ResetForTests();
    return report;
}

TEST(ScriptedDeath, ThePigThatWalksIntoAnEnemyDiesAndTheReportNamesTheKiller) {
    struct Case {
        int level;
        const char* killer;
    };
    for (const Case& c : {Case{1, "Dog"}, Case{2, "Farmer"}}) {
        SCOPED_TRACE(c.killer);
        const nlohmann::ordered_json report = Walk(c.level);
        EXPECT_EQ(report["result"], "died");
        EXPECT_EQ(report["deathSource"], c.killer);
        EXPECT_EQ(report["hp"], 0);
    }
}

} // namespace
