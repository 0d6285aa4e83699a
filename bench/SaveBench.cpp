// The save of a finished game (10 worlds of 50 levels): turning it into text and back, which every
// save and every start pays, and a whole SaveGame round trip through the device store, which the move
// to the background pays (mostly the store's full-sync commit).

#include "engine/platform/KeyValueStore.h"
#include "game/progress/LocalSaveProvider.h"
#include "game/progress/Save.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Worlds are numbered from 1 while the vector counts from 0. The level configs keep their
// defaults; there are 500 in all.
std::vector<WorldConfig> TenWorldsOfFifty() {
    std::vector<WorldConfig> worlds(10);
    for (size_t w = 0; w < worlds.size(); ++w) {
        worlds[w].number = static_cast<int>(w) + 1;
        worlds[w].levelConfigs.resize(50);
    }
    return worlds;
}

// Overwrites each level of the new save, so that the text carries progress for all 500 and not a
// fresh game's values.
Save FullSave() {
    Save save = Save::CreateNew(TenWorldsOfFifty(), 3);
    for (WorldSave& world : save.worldSaves) {
        for (LevelSave& level : world.levelSaves) {
            level = {true, 3, true, 2};
        }
    }
    save.analytics = {123456.75f, 4321};
    return save;
}

void SerialiseSave(benchmark::State& state) {
    const Save save = FullSave();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = save.ToText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The save never changes between passes, so the last text's size times the iterations is the
    // total written.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(SerialiseSave)->Unit(benchmark::kMicrosecond);

// The text is made once, outside the loop, so only the parsing is timed.
void ParseSave(benchmark::State& state) {
    const std::string text = FullSave().ToText();
    for (auto _ : state) {
        Save save = Save::FromText(text);
        benchmark::DoNotOptimize(save.worldSaves.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseSave)->Unit(benchmark::kMicrosecond);

void SaveGameToTheStoreAndBack(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's database.
    const fs::path folder = fs::temp_directory_path() / ("bristle-save-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        engine::platform::KeyValueStore store(folder / "device.db");
        const std::vector<WorldConfig> worlds = TenWorldsOfFifty();
        // Put in before the timed loop, under the provider's own key, so the first pass already
        // meets a full save.
        store.Set(LocalSaveProvider::SaveKey, FullSave().ToText());
        for (auto _ : state) {
            // A new provider in each pass, so that the set-up in InitAsync is timed along with the
            // save.
            LocalSaveProvider provider(store, worlds, 3);
            provider.InitAsync().Result();
            // 9 and 49 are the highest indexes, counted from 0, in ten worlds of fifty levels.
            provider.SetNormalLevelStars(9, 49, 1);
            provider.SaveGame();
        }
        // Closed, and then destroyed with its scope, before the folder holding its file is
        // removed.
        store.Close();
    }
    fs::remove_all(folder);
}
BENCHMARK(SaveGameToTheStoreAndBack)->Unit(benchmark::kMicrosecond);

} // namespace
