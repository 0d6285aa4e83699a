#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the C++ sources a change touched, using the
# compile commands of build/release (scripts/test.sh configures it). The change is BASE..HEAD:
#   scripts/tidy.sh            the last commit (HEAD against its first parent); none on a root commit
#   scripts/tidy.sh main       everything since the branch left main (against the merge base)
#   scripts/tidy.sh --all      every source (slow; the tidy preset does the same while building)
# Headers are checked through the sources that include them. bugprone and performance findings
# fail; the readability and modernize ones are reported.
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
build=build/release
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null

if [ "${1:-}" = "--all" ]; then
    files=$(git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' 'tools/*.cpp')
else
    if [ -n "${1:-}" ]; then
        base=$(git merge-base "$1" HEAD)
    elif git rev-parse -q --verify HEAD^1 >/dev/null; then
        base=HEAD^1
    else
        echo "Tidy: a root commit; nothing to compare with."
        exit 0
    fi
    files=$(git diff --name-only --diff-filter=AMR "$base" HEAD -- 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' 'tools/*.cpp')
fi
if [ -z "$files" ]; then
    echo "Tidy: no C++ source changed."
    exit 0
fi
echo "Tidy: $(echo "$files" | wc -l) files."
echo "$files" | xargs -r -P "$(nproc)" -n 4 "$tidy" -p "$build" --quiet
echo "Tidy: clean."
