#!/usr/bin/env bash
# Sets everything up, builds and starts the game. Without a display (and without arguments) it plays
# level 1-1 headless with the autoplay planner and prints the run's one line: level, result, stars,
# time. Arguments go to bristle-dash as they are (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target bristle-dash >/dev/null
game=build/release/app/bristle-dash
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # A profile of its own, so the run starts from a fresh save and leaves the player's alone.
    profile=$(mktemp -d)
    trap 'rm -rf "$profile"' EXIT
    echo "No display: the autoplay planner plays level 1-1 headless."
    "$game" --headless --profile "$profile" --level 1-1 --autoplay --until passed --run-for 120 2>/dev/null
    exit
fi
exec "$game" "$@"
