// Playing a tape back headless on the busiest shipped level (world 1's last challenge level: six
// enemies), in physics steps a second: a CI run replays every tape, so this bounds how long that takes.
// Also the size of a tape per minute of play, start-up included, for runs recorded headless.

#include "game/core/CommonConfigs.h"
#include "game/harness/ReplaySession.h"

#include <benchmark/benchmark.h>

namespace {

const ReplaySession::Run& Busiest() {
    static const ReplaySession::Run run =
        ReplaySession::Record(CommonConfigs::Load(), "1-10c", "", "passed", 120.0);
    return run;
}

void BM_ReplayBusiestLevel(benchmark::State& state) {
    const CommonConfigs configs = CommonConfigs::Load();
    const ReplaySession::Run& recorded = Busiest();
    uint64_t steps = 0;
    for (auto _ : state) {
        const ReplaySession::Run played = ReplaySession::Play(configs, recorded.tape);
        if (!played.divergence.empty()) {
            state.SkipWithError(played.divergence.c_str());
            break;
        }
        steps += played.steps;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(recorded.tape.Steps());
}
BENCHMARK(BM_ReplayBusiestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TapeSizePerMinute(benchmark::State& state) {
    const ReplaySession::Run& recorded = Busiest();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = recorded.tape.ToText().size();
        benchmark::DoNotOptimize(bytes);
    }
    const double minutes = static_cast<double>(recorded.tape.frames) / 60.0 / 60.0;
    state.counters["KB/min"] = static_cast<double>(bytes) / 1024.0 / minutes;
    state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_TapeSizePerMinute)->Unit(benchmark::kMicrosecond);

} // namespace
