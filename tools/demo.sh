#!/usr/bin/env bash
# Builds and runs the demonstration program Tavolin.
# With a display (DISPLAY set) it opens on that display; without one it runs on a private Xvfb display
# and saves a screenshot of its main window to BUILD_DIR/tavolin.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${BUILD_DIR:-$root/build}"

"$root/tools/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target Tavolin

if [ -n "${DISPLAY:-}" ]; then
    QX_USE_DISPLAY=1 "$root/tools/with-wine.sh" "$build_dir" wine "$build_dir/demo/Tavolin.exe"
else
    shot_bmp="$build_dir/tavolin.bmp"
    rm -f "$shot_bmp"
    # Wine maps the Unix root to drive Z:.
    shot_win="Z:${shot_bmp//\//\\}"
    "$root/tools/with-wine.sh" "$build_dir" wine "$build_dir/demo/Tavolin.exe" /screenshot "$shot_win"
    convert "$shot_bmp" "$build_dir/tavolin.png"
    echo "screenshot: $build_dir/tavolin.png"
fi
