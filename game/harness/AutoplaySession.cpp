/*
 * Plays one level to its end with the autoplay driver and copies the figures out before the engine
 * goes away. A LevelRun opens the level and watches for the outcome, while the driver feeds the
 * harness's scripted input; the two meet only through the running game. Global managers are reset
 * before and after, and the shared random is seeded, so one call does not colour the next.
 */
#include "game/harness/AutoplaySession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/harness/LevelRun.h"
#include "game/startup/GameScenes.h"

AutoplayOutcome AutoplaySession::Play(const CommonConfigs& configs, int world, int level, bool challenge,
                                      double limitSeconds, uint32_t seed) {
    AutoplayOutcome outcome;
    // Holds `outcome` by reference, so it has to be removed before the function returns. It stays
    // on through the second reset, which lets errors logged during tear-down count too.
    const int listener =
        engine::core::Log::AddListener([&outcome](engine::core::LogLevel logLevel, const std::string& text) {
            if (logLevel == engine::core::LogLevel::Error) {
                outcome.errors.push_back(text);
            }
        });
    GlobalManager::ResetForTests();
    // Each level draws the same dog walks whichever levels were played before it in this process.
    engine::platform::Random::Shared().SetSeed(seed);
    {
        engine::platform::MemoryKeyValueStore device;
        engine::testing::Harness harness;
        GameScenes::Register(harness.Scenes().Registry(), configs, &device);
        harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
        LevelRun& run = engine::core::GameObject::Create("LevelRun").AddComponent<LevelRun>();
        run.Init(world, level, challenge, "", {}, nullptr);
        AutoplayDriver& driver = engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>();
        driver.Init(&harness.Script());
        // When the limit runs out first, the result simply stays "running".
        harness.RunUntil([&run] { return run.Result() != "running"; }, limitSeconds);
        outcome.dodges = driver.Dodges();
        const nlohmann::ordered_json report = run.Report();
        outcome.result = report["result"].get<std::string>();
        outcome.stars = report["stars"].get<int>();
        outcome.timeLeft = report["timeLeft"].get<float>();
        outcome.gameSeconds = report["gameSeconds"].get<double>();
        outcome.hp = report["hp"].get<int>();
        outcome.bombsPlanted = report["bombsPlanted"].get<int>();
        // The report holds null here unless the pig died, and get<std::string>() on null would
        // throw.
        if (report.contains("deathSource") && report["deathSource"].is_string()) {
            outcome.deathSource = report["deathSource"].get<std::string>();
        }
    }
    GlobalManager::ResetForTests();
    engine::core::Log::RemoveListener(listener);
    return outcome;
}
