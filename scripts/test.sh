#!/usr/bin/env bash
# Sets everything up, builds and runs every test through CTest. PRESET=dev runs them under sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-release}"
scripts/setup.sh
cmake --preset "$preset" >/dev/null
# As many jobs as cores: an unbounded make -j runs out of memory on the sanitizer build.
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset"
