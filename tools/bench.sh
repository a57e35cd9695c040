#!/usr/bin/env bash
# Builds the benchmark program in its own optimised build and runs it under Wine on a private Xvfb display.
#   tools/bench.sh [--quick] [--case NAME]
# BENCH_BUILD_DIR (default: build-bench) holds the Release build and its Wine prefix, apart from the test build.
# The report is printed and, for a run of every case, kept in bench/last-report.txt and in bench/README.md
# (the section of a quick or a full run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${BENCH_BUILD_DIR:-$root/build-bench}"

mode=full
whole_run=1
for arg in "$@"; do
    case "$arg" in
        --quick) mode=quick ;;
        --case) whole_run=0 ;;
    esac
done

"$root/tools/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
cmake --build "$build_dir" --target qx_bench

raw=$(mktemp)
report=$(mktemp)
trap 'rm -f "$raw" "$report"' EXIT
set +e
# Progress goes to stderr and stays on the terminal; the report is stdout.
"$root/tools/with-wine.sh" "$build_dir" wine "$build_dir/bench/qx_bench.exe" "$@" >"$raw"
rc=$?
set -e

{
    cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
    echo "Run $(date -u '+%Y-%m-%d %H:%M UTC'); $cpu, $(nproc) CPUs; $(wine --version 2>/dev/null || echo 'wine ?')"
    tr -d '\r' <"$raw"
    [ "$rc" -eq 0 ] || echo "qx_bench exited with status $rc"
} >"$report"
cat "$report"

if [ "$whole_run" -eq 1 ]; then
    cp "$report" "$root/bench/last-report.txt"
    # Replace the text between the run's two markers in bench/README.md with the report as a code block.
    readme="$root/bench/README.md"
    begin="<!-- $mode report begin -->"
    end="<!-- $mode report end -->"
    if grep -qF "$begin" "$readme" && grep -qF "$end" "$readme"; then
        awk -v begin="$begin" -v end="$end" -v file="$report" '
            $0 == begin {
                print; print "```"; while ((getline line < file) > 0) print line; print "```"; skip = 1; next
            }
            $0 == end { skip = 0 }
            !skip { print }
        ' "$readme" >"$readme.new"
        mv "$readme.new" "$readme"
        echo "report written to bench/last-report.txt and the $mode section of bench/README.md"
    else
        echo "bench/README.md has no $mode report markers; report written to bench/last-report.txt only" >&2
    fi
fi
exit "$rc"
