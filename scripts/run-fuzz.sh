#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz and runs each of them
# for SECONDS, several at a time. Fails when any target crashes, times out, leaks or
# runs out of memory; prints the executions and final coverage of each.
#
#   scripts/run-fuzz.sh SECONDS [TARGET ...]
#
# Each target works on its own corpus copy in build-fuzz/corpus-work/<target>, seeded
# from fuzz/corpus/<target>; what the fuzzer finds there is kept for the next run.
# fuzz_parse, fuzz_itemreader and fuzz_streamread also read the test fixtures and the example feeds, in
# place, and fuzz_repair the repair fixtures. The parse, repair and discovery targets also
# get a few large generated documents (build-fuzz/corpus-large/<target>, made afresh each
# run), because libFuzzer only grows inputs once coverage stalls and would otherwise try
# nothing past a few kilobytes, where the buffer edges and quadratic paths of big feeds
# are. (The item reader's devices hand out a few bytes per read, so its buffer edges come
# at every size.) Crash inputs land in build-fuzz/artifacts/<target>/, logs in
# build-fuzz/logs/<target>.log.
# Installs nothing: run scripts/install-deps.sh first. FUZZ_JOBS limits the number of
# targets run at once (default: the number of cores).
set -euo pipefail

usage() {
    echo "usage: $0 SECONDS [TARGET ...]" >&2
    exit 2
}

[ $# -ge 1 ] || usage
seconds=$1
shift
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
# FUZZ_BUILD_DIR and FUZZ_BUILD_TYPE let the test command reuse its sanitizer build.
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
build_type=${FUZZ_BUILD_TYPE:-RelWithDebInfo}
all_targets=(fuzz_parse fuzz_itemreader fuzz_discovery fuzz_dates fuzz_person fuzz_text fuzz_entities fuzz_repair fuzz_sanitize fuzz_chapters fuzz_roundtrip fuzz_streamread)
if [ $# -gt 0 ]; then
    targets=("$@")
    for t in "${targets[@]}"; do
        [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "unknown target: $t" >&2; exit 2; }
    done
else
    targets=("${all_targets[@]}")
fi

# Per target: the longest input worth mutating, and the dictionary.
max_len() {
    case $1 in
        fuzz_parse | fuzz_repair | fuzz_discovery | fuzz_streamread) echo 262144 ;;
        fuzz_itemreader) echo 32768 ;;
        fuzz_roundtrip) echo 65536 ;;
        fuzz_text | fuzz_entities | fuzz_sanitize | fuzz_chapters) echo 4096 ;;
        fuzz_person) echo 512 ;;
        fuzz_dates) echo 128 ;;
    esac
}
dictionary() {
    case $1 in
        fuzz_parse | fuzz_itemreader | fuzz_repair | fuzz_streamread) echo "$root/fuzz/xml.dict" ;;
        fuzz_discovery | fuzz_text | fuzz_entities | fuzz_sanitize) echo "$root/fuzz/html.dict" ;;
    esac
}
# Read-only corpus directories beside the working copy.
extra_corpora() {
    if [ "$1" = fuzz_parse ] || [ "$1" = fuzz_itemreader ] || [ "$1" = fuzz_streamread ]; then
        local dir
        for dir in "$root"/tests/*/data "$root"/examples/feeds; do
            [ -d "$dir" ] && echo "$dir"
        done
    fi
    [ "$1" = fuzz_repair ] && echo "$root/tests/repair/data"
    [ -d "$build/corpus-large/$1" ] && echo "$build/corpus-large/$1"
    return 0
}

# Large seeds: generated feeds of 60-250 KB for the parse target, the same made ill-formed
# (bare ampersands, HTML entities, a cut end) for the repair target, and a long HTML page
# whose feed link comes last for discovery.
make_large_seeds() {
    local gen="$build/bench/varnel-feedgen"
    local out="$build/corpus-large"
    rm -rf "$out"
    mkdir -p "$out/fuzz_parse" "$out/fuzz_repair" "$out/fuzz_discovery"
    local format items
    for format in rss2 atom rdf jsonfeed; do
        for items in 20 80; do
            "$gen" "$format" "$items" "$out/fuzz_parse/large-$format-$items"
        done
    done
    for format in rss2 atom rdf; do
        sed -e 's/&amp;/\&/g' -e 's/<description>/<description>\&nbsp;<p>/' "$out/fuzz_parse/large-$format-80" \
            >"$out/fuzz_repair/large-broken-$format"
        truncate -s 200000 "$out/fuzz_repair/large-broken-$format"
    done
    {
        echo '<!DOCTYPE html><html><head><title>A long page</title></head><body>'
        local i
        for ((i = 0; i < 2000; ++i)); do
            echo "<p class=\"post\">Paragraph $i with <a href=\"/post/$i.html\">a link</a> and <b>markup</b>.</p>"
        done
        echo '<link rel="alternate" type="application/rss+xml" href="/feed.xml"></body></html>'
    } >"$out/fuzz_discovery/large-page.html"
}

echo "=== build ($build)"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVARNEL_FUZZ=ON \
    -DCMAKE_BUILD_TYPE="$build_type" -DVARNEL_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" varnel-feedgen
make_large_seeds

# ASan holds freed memory back to catch late uses of it. With inputs of hundreds of
# kilobytes its default 256 MB quarantine let the resident size of the big targets grow
# through a run (fuzz_parse past 800 MB in four minutes), toward the RSS limit. With 64 MB,
# which catches a use only a little less late, the repair and discovery targets hold
# steady and fuzz_parse grows slowly as its corpus does (under 600 MB after ten minutes).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LC_ALL=C.UTF-8

mkdir -p "$build/logs"
run_target() {
    local target=$1
    local work="$build/corpus-work/$target"
    local artifacts="$build/artifacts/$target/"
    mkdir -p "$work" "$artifacts"
    # -n keeps what earlier runs added to the working copy.
    if [ -d "$root/fuzz/corpus/$target" ]; then
        cp -n "$root/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
    fi
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
                -max_len="$(max_len "$target")" -detect_leaks=1 -print_final_stats=1
                -artifact_prefix="$artifacts")
    local dict
    dict=$(dictionary "$target")
    [ -n "$dict" ] && args+=(-dict="$dict")
    local extra=()
    mapfile -t extra < <(extra_corpora "$target")
    local rc=0
    "$build/fuzz/$target" "${args[@]}" "$work" "${extra[@]}" >"$build/logs/$target.log" 2>&1 || rc=$?
    echo "$rc" >"$build/logs/$target.rc"
}

jobs=${FUZZ_JOBS:-$(nproc)}
echo "=== fuzzing ${#targets[@]} target(s) for ${seconds}s each, up to $jobs at a time"
for target in "${targets[@]}"; do
    rm -f "$build/logs/$target.rc"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run_target "$target" &
done
wait

failed=0
printf '\n%-16s %-8s %12s %8s %8s %8s\n' target result execs cov ft corpus
for target in "${targets[@]}"; do
    status=$(cat "$build/logs/$target.rc" 2>/dev/null || echo 1)
    log="$build/logs/$target.log"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    # The last status line (#N ... cov: C ft: F corp: U/S ...) holds the final coverage.
    status_line=$(grep -E '^#[0-9]+' "$log" | grep 'cov:' | tail -n1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status_line")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status_line")
    corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9A-Za-z]*\).*/\1/p' <<<"$status_line")
    if [ "$status" -eq 0 ]; then
        result=ok
    else
        result=FAILED
        failed=1
    fi
    printf '%-16s %-8s %12s %8s %8s %8s\n' "$target" "$result" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}"
done

if [ "$failed" -ne 0 ]; then
    echo
    for target in "${targets[@]}"; do
        log="$build/logs/$target.log"
        if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |ALARM: working on the last Unit|out-of-memory|deadly signal' "$log"; then
            echo "--- $target: $log"
            grep -E 'ERROR: |SUMMARY: |ALARM|out-of-memory|Test unit written to' "$log" | head -n 10
        fi
    done
    exit 1
fi
