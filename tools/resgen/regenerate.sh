#!/usr/bin/env bash
# Rewrites the picture files of demo/res/ from the generator in tools/resgen/. The files are committed so a build
# needs no generator run; the test tools_resgen fails when they differ from what the generator makes.
#   tools/resgen/regenerate.sh
# Uses the host's g++ when there is one, else the project's build (BUILD_DIR, default: build) under Wine. The
# generator computes in integers only, so both give the same bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/demo/res"

if command -v g++ >/dev/null 2>&1; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    g++ -std=c++17 -O2 -I"$root" "$root"/tools/resgen/*.cpp -o "$work/resgen"
    "$work/resgen" "$out"
else
    build_dir="${BUILD_DIR:-$root/build}"
    "$root/tools/setup.sh"
    cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
    cmake --build "$build_dir" --target resgen
    # Wine maps the Unix root to drive Z:.
    "$root/tools/with-wine.sh" "$build_dir" wine "$build_dir/tools/resgen/resgen.exe" "Z:$out"
fi
