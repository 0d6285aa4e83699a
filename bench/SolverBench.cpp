// The autoplay planner's time per decision: it plans again every frame, so one decision must stay far
// below a frame. Fields: the shipped world's biggest kind of level (a stone lattice with bushes over
// keys, dogs about and a bomb ticking) and a wide open field where every search runs to the edges.

#include "game/autoplay/AutoplayPlanner.h"

#include <benchmark/benchmark.h>

namespace {

PlanGrid Lattice(int width, int height) {
    PlanGrid grid = PlanGrid::Open(width, height, height / 2);
    for (int x = 1; x < width; x += 2) {
        for (int y = 1; y < height; y += 2) {
            grid.Set({x, y}, PlanTile::Hard);
        }
    }
    // Bushes on every free tile of every third column: the way to the key must be bombed open.
    for (int x = 2; x < width; x += 3) {
        for (int y = 0; y < height; ++y) {
            if (grid.At({x, y}) == PlanTile::Free) {
                grid.Set({x, y}, PlanTile::Soft);
            }
        }
    }
    grid.hiddenKeys = {{width - 2, height - 1}};
    grid.Set(grid.hiddenKeys[0], PlanTile::Soft);
    grid.enemies = {{{width / 2, 0}}, {{width / 3, height - 1}}};
    grid.bombs = {{{width - 1, 0}, 3, 1.2f}};
    grid.pig = {0, 0};
    grid.bombRadius = 3;
    grid.fuseSeconds = 2.0f;
    grid.tilesPerSecond = 2.5f;
    return grid;
}

void BM_DecisionOnLattice(benchmark::State& state) {
    const PlanGrid grid = Lattice(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AutoplayPlanner::Plan(grid));
    }
}
BENCHMARK(BM_DecisionOnLattice)->Args({13, 9})->Args({31, 21});

void BM_DecisionOnOpenField(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    PlanGrid grid = PlanGrid::Open(size, size, size / 2);
    grid.keys = {{size - 1, size - 1}};
    grid.enemies = {{{size / 2, size / 2}}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(AutoplayPlanner::Plan(grid));
    }
}
BENCHMARK(BM_DecisionOnOpenField)->Arg(20)->Arg(100);

} // namespace
