// A headless world scene played in fixed steps: the first level of world 1 with its pig, contents,
// timer and camera, frame after frame, after the normal start-up.

#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "game/core/CommonConfigs.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/startup/GameScenes.h"

#include <benchmark/benchmark.h>

static void BM_LevelSimulationFrames(benchmark::State& state) {
    GlobalManager::ResetForTests();
    engine::platform::MemoryKeyValueStore device;
    const CommonConfigs configs = CommonConfigs::Load();
    engine::testing::Harness harness;
    GameScenes::Register(harness.Scenes().Registry(), configs, &device);
    harness.Scenes().LoadSceneAsync(GameScenes::FirstScene());
    harness.RunUntil([] { return GlobalManager::Initialized(); }, 10.0);
    GlobalManager::Instance()->SceneManager()->ToWorld(1);
    harness.RunUntil(
        [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); }, 10.0);
    // The pig walks to and fro so that movement, tiles and contacts all take their share.
    int frame = 0;
    const uint64_t stepsBefore = harness.FixedStepsRun();
    for (auto _ : state) {
        if (frame % 120 == 0) {
            harness.Script().PressKey((frame / 120) % 2 == 0 ? engine::input::KeyCode::UpArrow
                                                             : engine::input::KeyCode::DownArrow);
        }
        harness.RunFrames(1);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(harness.FixedStepsRun() - stepsBefore),
                                                   benchmark::Counter::kIsRate);
    GlobalManager::ResetForTests();
}
BENCHMARK(BM_LevelSimulationFrames)->Unit(benchmark::kMicrosecond);
