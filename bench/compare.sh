#!/bin/sh
# Runs the speed and memory benchmarks of this checkout beside those of another build of the game, in
# one go, so both columns see the same machine: bench/compare.sh OTHER_CHECKOUT
# OTHER_CHECKOUT is a checkout (for example a `git worktree` of an older commit) whose release build
# this script builds with these benchmark sources copied into its bench/ folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
other=$(cd "$1" && pwd)
jobs=${JOBS:-4}
for name in BenchLevels.h HeadlessBench.cpp MemoryBench.cpp PathfinderBench.cpp; do
    cp "$here/bench/$name" "$other/bench/$name"
done
for tree in "$here" "$other"; do
    (cd "$tree" && cmake --preset release >/dev/null &&
        cmake --build --preset release --parallel "$jobs" --target HeadlessBench MemoryBench PathfinderBench >/dev/null)
done
for bench in PathfinderBench HeadlessBench; do
    for tree in "$other" "$here"; do
        echo "== $bench: $tree"
        (cd "$tree" && "build/release/bench/$bench" 2>/dev/null | grep -E '^BM_|^Find|^Get')
    done
done
# Each peak in a process of its own: a run's caches would stay for the next.
for tree in "$other" "$here"; do
    echo "== MemoryBench: $tree"
    for row in $(cd "$tree" && build/release/bench/MemoryBench --benchmark_list_tests 2>/dev/null); do
        (cd "$tree" && build/release/bench/MemoryBench --benchmark_filter="^$row\$" 2>/dev/null | grep -E '^BM_')
    done
done
