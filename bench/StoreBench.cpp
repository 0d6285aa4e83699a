// The device store with a save-sized value (about 50 KB): what the game pays when it saves on pause
// and reads at start-up. Each Set is a full-sync commit, so its figure is mostly the disk.

#include "engine/platform/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ScratchStore {
public:
    ScratchStore()
        : _folder(fs::temp_directory_path() / ("bristle-store-bench-" + std::to_string(getpid()))) {
        fs::create_directories(_folder);
        store.Open(_folder / "device.db");
    }
    ~ScratchStore() {
        store.Close();
        fs::remove_all(_folder);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    engine::platform::KeyValueStore store;

private:
    fs::path _folder;
};

const std::string SaveSized(50 * 1024, 's');

void SetSaveSizedValue(benchmark::State& state) {
    ScratchStore scratch;
    for (auto _ : state) {
        scratch.store.Set("save", SaveSized);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SaveSized.size()));
}
BENCHMARK(SetSaveSizedValue)->Unit(benchmark::kMicrosecond);

void GetSaveSizedValue(benchmark::State& state) {
    ScratchStore scratch;
    scratch.store.Set("save", SaveSized);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.store.Get("save"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SaveSized.size()));
}
BENCHMARK(GetSaveSizedValue)->Unit(benchmark::kMicrosecond);

} // namespace
