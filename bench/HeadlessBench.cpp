// Headless play with the autoplay planner: the busiest shipped level (1-10c) and a generated 129 x 81
// one, with every frame drawn into a 1280 x 720 offscreen frame and with none drawn (a headless run
// without a screenshot). The figure is game time per real second of play ("x real time").

#include "bench/BenchLevels.h"

#include <benchmark/benchmark.h>

namespace {

void Report(benchmark::State& state, double gameSeconds, double wallSeconds, double cpuSeconds,
            const std::string& goal) {
    state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["x_cpu_time"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
    state.SetLabel("goal " + goal);
}

void BM_Busiest(benchmark::State& state) {
    const bool drawing = state.range(0) != 0;
    const CommonConfigs configs = bench_levels::Busiest();
    double game = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    for (auto _ : state) {
        const bench_levels::Run run = bench_levels::Play(configs, drawing, 120.0);
        game += run.gameSeconds;
        wall += run.wallSeconds;
        cpu += run.cpuSeconds;
        state.SetIterationTime(run.wallSeconds);
    }
    Report(state, game, wall, cpu, drawing ? ">= 20x real time (drawn)" : ">= 1000x real time (not drawn)");
}
BENCHMARK(BM_Busiest)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_Generated(benchmark::State& state) {
    const bool drawing = state.range(0) != 0;
    const CommonConfigs configs = bench_levels::Generated();
    double game = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    double load = 0.0;
    for (auto _ : state) {
        const bench_levels::Run run = bench_levels::Play(configs, drawing, 10.0);
        game += run.gameSeconds;
        wall += run.wallSeconds;
        cpu += run.cpuSeconds;
        load += run.loadSeconds;
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["load_s"] = load / static_cast<double>(state.iterations());
    Report(state, game, wall, cpu, "load <= 1 s; frame cost as on a shipped level");
}
BENCHMARK(BM_Generated)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
