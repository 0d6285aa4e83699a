#!/usr/bin/env bash
# Sets everything up, builds and runs every test through CTest. PRESET=dev runs them under sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-release}"
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
