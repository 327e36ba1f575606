#!/usr/bin/env bash
# The main job: build the library and varnel-dump, then parse a bundled sample feed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target varnel-dump
"$root/build-release/tools/varnel-dump/varnel-dump" "${1:-$root/examples/feeds/podcast.rss}"
