// Peak memory of a headless run: the process's high-water mark (VmHWM) after the busiest shipped level
// (1-10c) and the generated 129 x 81 one were loaded and played for ten seconds, undrawn as a headless
// run without a screenshot plays them, and drawn into a 1280 x 720 frame. The mark is reset before
// each (Linux), so each figure is that run's own peak, the process's libraries included.

#include "bench/BenchLevels.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void Peak(benchmark::State& state, const CommonConfigs& configs) {
    const bool drawing = state.range(0) != 0;
    double peak = 0.0;
    for (auto _ : state) {
        bench_levels::ResetPeakResident();
        const bench_levels::Run run = bench_levels::Play(configs, drawing, 10.0);
        benchmark::DoNotOptimize(run);
        peak = std::max(peak, bench_levels::PeakResidentBytes());
    }
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.SetLabel("goal peak_MB <= 60 headless");
}

void BM_PeakBusiest(benchmark::State& state) {
    Peak(state, bench_levels::Busiest());
}
BENCHMARK(BM_PeakBusiest)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakGenerated(benchmark::State& state) {
    Peak(state, bench_levels::Generated());
}
BENCHMARK(BM_PeakGenerated)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
