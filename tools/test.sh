#!/usr/bin/env bash
# Builds everything and runs all tests under Wine on a private Xvfb display.
#   tools/test.sh [ctest arguments...]
# BUILD_DIR (default: build) holds the build, the Wine prefix and the test logs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${BUILD_DIR:-$root/build}"

"$root/tools/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DQX_WERROR=ON >/dev/null
cmake --build "$build_dir"
"$root/tools/with-wine.sh" "$build_dir" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
