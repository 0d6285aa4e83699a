#!/usr/bin/env bash
# Fails when code reaches across the layers (see ARCHITECTURE.md): the game and the app include no
# header of the libraries the engine hides, the engine includes nothing of the game, and only the
# headless sessions of game/harness (the autoplay solver's, the replay check's) use the engine's
# test harness. Which engine module
# may link which library is checked when CMake configures (engine/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# Prints the offending lines and marks the check failed. $1: what is wrong; the rest: grep arguments.
refuse() {
    local rule="$1"
    shift
    local found
    if found=$(grep -rnE --include='*.h' --include='*.cpp' "$@"); then
        echo "Layering: $rule"
        echo "$found" | sed 's/^/    /'
        failed=1
    fi
}

refuse "game code includes a library the engine hides (SDL, Box2D, SQLite, curl, ImGui)" \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|box2d/[^>"]*|sqlite3\.h|curl/[^>"]*|imgui[^>"]*)[>"]' \
    game app tools
refuse "the engine includes the game" \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(game|app|tools)/' engine
testing='^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/testing/'
refuse "game code uses the engine's test harness outside the headless sessions of game/harness" \
    --exclude-dir=harness "$testing" game app
refuse "game code uses the engine's test harness outside the headless sessions of game/harness" \
    --exclude='*Session.h' --exclude='*Session.cpp' "$testing" game/harness

if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "Layering: clean."
