#!/usr/bin/env bash
# Builds and runs the demonstration program Tavolin.
# With a display (DISPLAY set) it opens on that display; without one it runs on a private Xvfb display
# and saves a screenshot of its main window to BUILD_DIR/tavolin.png.
#   tools/demo.sh --readme   also refreshes the README's picture, docs/tavolin.png (always headless)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${BUILD_DIR:-$root/build}"
readme_shot=0
if [ "${1:-}" = "--readme" ]; then
    readme_shot=1
    unset DISPLAY
fi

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
    if [ "$readme_shot" = 1 ]; then
        mkdir -p "$root/docs"
        cp "$build_dir/tavolin.png" "$root/docs/tavolin.png"
        echo "README picture: $root/docs/tavolin.png"
    fi
fi
