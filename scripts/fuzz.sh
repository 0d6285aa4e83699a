#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build/fuzz and runs each for SECONDS
# (default 15) from its seed corpus. New inputs found go to build/fuzz/corpus/<target>, never into the
# seeds; a crash leaves its input in build/fuzz/crashes/<target> and fails the script.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 3600 world
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

seconds="${1:-15}"
shift || true
build=build/fuzz
# As many jobs as cores, like scripts/test.sh; JOBS=4 on a shared machine.
jobs="${JOBS:-$(nproc)}"

# Warnings are gcc's to enforce (every other build); clang's own extra ones do not fail this one.
# Line tables are enough for a crash's stack, and build faster than full debug info.
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DBRISTLE_FUZZ=ON -DBRISTLE_BENCH=OFF \
        -DBRISTLE_WERROR=OFF >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in tests/fuzz/*/; do
        targets+=("$(basename "$dir")")
    done
fi
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"

failed=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    crashes="$build/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    echo "fuzz_$target: ${seconds} s"
    # Seeds first, then the corpus grown by earlier runs; only the latter is written to.
    if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$crashes/" "$corpus" \
        "tests/fuzz/$target/corpus" >"$build/$target.log" 2>&1; then
        echo "fuzz_$target failed; the input is in $crashes:"
        tail -40 "$build/$target.log"
        failed=1
    fi
done
exit "$failed"
