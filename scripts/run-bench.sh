#!/usr/bin/env bash
# Builds a Release tree in build-bench and runs the full parse benchmark, printing its
# table and the targets. Extra arguments go to varnel-bench (--csv, --cpu-time,
# --formats rss2, --sizes 1000, ...). Takes a few minutes; the 100,000-item feeds are
# about 300 MB each and need some 4 GB of memory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target varnel-bench varnel-feedgen

exec "$build/bench/varnel-bench" --sizes 10,1000,10000,100000 "$@"
