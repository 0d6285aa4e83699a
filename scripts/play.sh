#!/usr/bin/env bash
# Sets everything up, builds and starts the game (headless demo when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target bristle-dash
exec build/release/app/bristle-dash "$@"
