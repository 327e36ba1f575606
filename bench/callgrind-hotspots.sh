#!/usr/bin/env bash
# Profiles the full read (job c of varnel-bench) of each generated feed under
# callgrind and prints, per format, the library's functions with the largest inclusive
# share of the job's instructions, next to the share of QDom's own parse.
#
#   bench/callgrind-hotspots.sh [BUILD_DIR] [ITEMS] [TOP]
#
# BUILD_DIR defaults to build-bench (see scripts/run-bench.sh), ITEMS to 1000, TOP to 25.
# Needs valgrind. The raw profiles are kept in BUILD_DIR/callgrind/ for callgrind_annotate
# or kcachegrind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
items=${2:-1000}
top=${3:-25}

cmake --build "$build" --target varnel-bench varnel-feedgen >/dev/null
out="$build/callgrind"
mkdir -p "$out"

for format in rss2 atom rdf; do
    feed="$out/$format-$items.xml"
    profile="$out/$format-$items-c.out"
    "$build/bench/varnel-feedgen" "$format" "$items" "$feed"
    # Only the job itself is counted: not start-up, not reading the file.
    valgrind --tool=callgrind --callgrind-out-file="$profile" --toggle-collect='*runJob*' \
        "$build/bench/varnel-bench" --peak c "$feed" >/dev/null 2>"$out/$format-$items.log"
    echo "== $format, $items items: inclusive share of the full read"
    callgrind_annotate --inclusive=yes --threshold=100 "$profile" 2>/dev/null \
        | grep -E 'libvarnel|setContent|readFeed' \
        | sed -E 's/ \[\/[^]]*\]$//; s/\?\?\?://' \
        | grep -vE 'ExternalRefCount|Varnel::parse\(|Parser::accept|asDomDocument' \
        | sed -n "1,${top}p" | cut -c1-160
    echo
done
