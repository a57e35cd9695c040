#!/usr/bin/env bash
# Runs a command inside the project's Wine environment:
#   tools/with-wine.sh BUILD_DIR command [args...]
# - a Wine prefix in BUILD_DIR/wineprefix, created on first use, with Wine's own fonts installed;
# - a private Xvfb display (1280x1024, depth 24) on a free number, started here and stopped afterwards
#   (QX_USE_DISPLAY=1 keeps the caller's DISPLAY instead);
# - a wineserver kept alive for the whole command and ended afterwards;
# - WINEDEBUG=-all and a fixed time zone (TZ=UTC unless QX_TZ says otherwise).
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_DIR command [args...]" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd)
shift

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export TZ="${QX_TZ:-UTC}"
unset WINEARCH

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" >/dev/null 2>&1 || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "${display_file:-}" ] && rm -f "$display_file"
}
trap cleanup EXIT

if [ "${QX_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    :
else
# Xvfb picks a free display itself and reports its number through the file descriptor.
display_file=$(mktemp)
exec 9>"$display_file"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
exec 9>&-
for _ in $(seq 1 200); do
    if [ -s "$display_file" ]; then break; fi
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then echo "with-wine: Xvfb did not start" >&2; exit 1; fi
    sleep 0.05
done
display_number=$(tr -d '[:space:]' <"$display_file")
if [ -z "$display_number" ]; then echo "with-wine: Xvfb reported no display" >&2; exit 1; fi
export DISPLAY=":$display_number"
fi

if [ ! -f "$WINEPREFIX/.qx-ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.qx-ready"
fi

wineserver -p
# Start Wine's own long-lived processes (services, the desktop) now, detached from our output: started by the
# first test instead, they would keep ctest's output pipe open until the server ends.
wine cmd /c exit </dev/null >/dev/null 2>&1
set +e
"$@"
rc=$?
set -e
exit $rc
