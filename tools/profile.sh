#!/usr/bin/env bash
# Where the benchmark's time goes: builds qx_bench optimised with frame pointers, runs it with --profile under
# Wine and prints the functions with the most samples, self and inclusive.
#   tools/profile.sh [--top K] [--under FUNCTION] [--callers FUNCTION] [qx_bench arguments, e.g. --case insert-sorted]
# --under keeps only the samples whose stack holds a function whose name contains FUNCTION; --callers also
# counts the functions that called FUNCTION (operator new, say).
# PROFILE_BUILD_DIR (default: build-prof) holds the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${PROFILE_BUILD_DIR:-$root/build-prof}"
top=40
under=""
callers=""
args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --top) top=$2; shift 2 ;;
        --under) under=$2; shift 2 ;;
        --callers) callers=$2; shift 2 ;;
        *) args+=("$1"); shift ;;
    esac
done

"$root/tools/setup.sh"
flags="-O2 -DNDEBUG -fno-omit-frame-pointer -g1"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=$flags" "-DCMAKE_C_FLAGS_RELEASE=$flags" >/dev/null
cmake --build "$build_dir" --target qx_bench >/dev/null

samples="$build_dir/profile-samples.txt"
exe="$build_dir/bench/qx_bench.exe"
# Wine sees the Unix root as drive Z:.
samples_for_wine="Z:${samples//\//\\}"
"$root/tools/with-wine.sh" "$build_dir" wine "$exe" --profile "$samples_for_wine" "${args[@]}" >/dev/null
i686-w64-mingw32-nm -C --defined-only "$exe" >"$build_dir/profile-symbols.txt"
python3 "$root/tools/profile_report.py" "$build_dir/profile-symbols.txt" "$samples" "$top" "$under" "$callers"
