#!/usr/bin/env bash
# The main job: build the library and varnel-dump, then parse a bundled sample feed (or
# the SOURCE given). Prints the dump and nothing else; the build's output goes to
# build-release/build.log, whose path and last lines are printed when the build fails.
#
#   scripts/run-sample.sh [SOURCE]
#
# VARNEL_JOBS sets the build's parallelism (default: Ninja's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
me=$(basename "$0")

"$root/scripts/install-deps.sh" sample

mkdir -p "$build"
log=$build/build.log
# Only the library and the tool: no tests, examples or benchmarks to configure or build.
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BENCH=OFF \
       && cmake --build "$build" --target varnel-dump ${VARNEL_JOBS:+-j "$VARNEL_JOBS"}; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "$me: the build failed; its whole output is in $log" >&2
    exit 1
fi
exec "$build/tools/varnel-dump/varnel-dump" "${1:-$root/examples/feeds/podcast.rss}"
