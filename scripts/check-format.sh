#!/usr/bin/env bash
# Fails, naming the lines, when a tracked C++ file differs from what clang-format 14 makes of it
# with the repository's .clang-format. Fix with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
git ls-files -z '*.cpp' '*.h' '*.hpp' | xargs -0 -r "$format" --dry-run -Werror
echo "Format: clean."
