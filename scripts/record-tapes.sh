#!/usr/bin/env bash
# Records again the replay tapes that CI plays back (tests/tapes/): the autoplay planner on every
# normal and challenge level of every world in content/worlds/, and the scripted runs listed in
# tests/tapes/scripted.txt. Run it when a change is meant to change how the game plays (content,
# speeds, input handling), look at what `git diff --stat tests/tapes` says changed, and commit the
# tapes with the change. Tapes of levels that no longer exist are removed.
#
#     scripts/record-tapes.sh            # every tape
#     scripts/record-tapes.sh 1-3 2-5c   # only these levels' planner tapes
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

preset=${PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target bristle-dash >/dev/null
game="build/$preset/app/bristle-dash"
tapes=tests/tapes
# The planner gets this long to pass a level; the level checker makes sure it does.
planner_seconds=150

record() { # NAME ARGS...
    local name=$1
    shift
    if ! "$game" --headless --record "$tapes/$name.tape" "$@" >"$tapes/$name.log" 2>&1; then
        echo "recording $name failed:" >&2
        tail -5 "$tapes/$name.log" >&2
        rm -f "$tapes/$name.log"
        return 1
    fi
    rm -f "$tapes/$name.log"
    echo "recorded $tapes/$name.tape"
}

levels=()
if [ $# -gt 0 ]; then
    levels=("$@")
else
    for world in content/worlds/*.json; do
        number=$(jq '.number' "$world")
        # The tutorial world (0) is played through its lessons by the level checker instead.
        [ "$number" -ge 1 ] || continue
        for i in $(seq 1 "$(jq '.levelConfigs | length' "$world")"); do levels+=("$number-$i"); done
        for i in $(seq 1 "$(jq '.challangeLevelConfigs | length' "$world")"); do levels+=("$number-${i}c"); done
    done
    # Tapes of levels that are gone would fail for the wrong reason.
    for tape in "$tapes"/[0-9]*-*.tape; do
        [ -e "$tape" ] || continue
        name=$(basename "$tape" .tape)
        if ! printf '%s\n' "${levels[@]}" | grep -qx "$name"; then
            git rm -q --cached "$tape" 2>/dev/null || true
            rm -f "$tape"
            echo "removed $tape (no such level)"
        fi
    done
fi

export -f record
export game tapes
jobs=$(($(nproc) > 4 ? 4 : $(nproc)))
printf '%s\n' "${levels[@]}" |
    xargs -P "$jobs" -I{} bash -c "record {} --level {} --autoplay --until passed --run-for $planner_seconds"

if [ $# -eq 0 ]; then
    grep -v '^#' "$tapes/scripted.txt" | while read -r name level seconds; do
        [ -n "$name" ] || continue
        record "$name" --level "$level" --input "$tapes/$name.input" --run-for "$seconds"
    done
fi
