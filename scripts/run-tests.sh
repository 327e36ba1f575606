#!/usr/bin/env bash
# Every test: a warning-free build with its test suite, the installed package used by
# stand-alone consumers and by the examples, each built as a project of its own, the API
# reference, and a clang AddressSanitizer/UndefinedBehaviorSanitizer build running the
# whole suite again and then each fuzz target for a short while. Installs missing Debian
# packages first.
#
# Prints one line of result per stage and nothing else. Each stage's output goes to
# build-logs/STAGE.log; when a stage fails, its last lines and the log's path are printed.
# VARNEL_JOBS sets the build's parallelism (default: the number of cores),
# VARNEL_FUZZ_SECONDS the fuzzing time per target (default 30).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
me=$(basename "$0")
"$root/scripts/install-deps.sh" tests

jobs=${VARNEL_JOBS:-$(nproc)}
ctest_jobs=$(( jobs > 8 ? 8 : jobs ))
fuzz_seconds=${VARNEL_FUZZ_SECONDS:-30}
export QT_QPA_PLATFORM=offscreen
logs=$root/build-logs
mkdir -p "$logs"

# run_stage LOG COMMAND...: runs COMMAND (in a subshell, with -e in force) with its output
# in build-logs/LOG.log; on failure prints where it broke and stops.
run_stage() {
    local stage=$1 log=$logs/$1.log
    shift
    local rc
    set +e
    ( set -e; "$@" ) >"$log" 2>&1
    rc=$?
    set -e
    if [ "$rc" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "$me: $stage failed (exit $rc); its whole output is in $log" >&2
        exit "$rc"
    fi
}

# The "N% tests passed, ..." line of a ctest log.
ctest_result() {
    grep -E '^[0-9]+% tests passed' "$logs/$1.log" | tail -n 1
}

build_ci() {
    cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_WERROR=ON -DVARNEL_DOCS_WERROR=ON
    cmake --build build-ci -j"$jobs"
}

# The installed package as users see it: CMake and pkg-config consumers, every example
# built on its own against the install, every installed header alone.
consumers() {
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install build-ci --prefix "$prefix/usr"
    cmake --install build-ci --prefix "$prefix/usr" >/dev/null
    cmake -S tests/consumer -B "$prefix/consumer-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" >/dev/null
    cmake --build "$prefix/consumer-build"
    LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/consumer-build/consumer"
    LD_LIBRARY_PATH="$prefix/usr/lib" QT_QPA_PLATFORM=offscreen "$prefix/consumer-build/network-consumer"
    LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/consumer-build/sanitize-consumer"
    # The core alone, without the Network component (and without Qt Network).
    cmake -S tests/consumer -B "$prefix/core-consumer-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" \
        -DVARNEL_CONSUMER_COMPONENTS= >/dev/null
    cmake --build "$prefix/core-consumer-build"
    if ldd "$prefix/core-consumer-build/consumer" | grep -q Qt6Network; then
        echo "the core consumer links Qt Network"; exit 1
    fi
    # An unknown component fails find_package with a message naming it.
    if cmake -S tests/consumer -B "$prefix/bad-consumer-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" \
        -DVARNEL_CONSUMER_COMPONENTS=Bogus >"$prefix/bad-consumer.log" 2>&1 \
        || ! grep -q 'Varnel has no component "Bogus"' "$prefix/bad-consumer.log"; then
        cat "$prefix/bad-consumer.log"; echo "unknown component not refused"; exit 1
    fi
    echo "cmake consumers ok (core alone, Network, Sanitize, unknown component refused)"
    libdir=$(find "$prefix/usr" -name varnel.pc -printf '%h\n' | head -n1)
    # shellcheck disable=SC2046
    g++ -std=c++17 -fPIC tests/consumer/pkgconfig.cpp -o "$prefix/pkgconfig-consumer" \
        $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs varnel)
    LD_LIBRARY_PATH="$(dirname "$libdir")" "$prefix/pkgconfig-consumer"
    # shellcheck disable=SC2046
    g++ -std=c++17 -fPIC tests/consumer/pkgconfig-network.cpp -o "$prefix/pkgconfig-network-consumer" \
        $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs varnel-network)
    LD_LIBRARY_PATH="$(dirname "$libdir")" "$prefix/pkgconfig-network-consumer"
    # shellcheck disable=SC2046
    g++ -std=c++17 -fPIC tests/consumer/pkgconfig-sanitize.cpp -o "$prefix/pkgconfig-sanitize-consumer" \
        $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs varnel-sanitize)
    LD_LIBRARY_PATH="$(dirname "$libdir")" "$prefix/pkgconfig-sanitize-consumer"
    echo "pkg-config consumers ok (varnel, varnel-network, varnel-sanitize)"
    # Every installed header must compile on its own.
    count=0
    while IFS= read -r header; do
        rel=${header#"$prefix/usr/include/"}
        echo "#include <$rel>" | g++ -std=c++17 -fPIC -fsyntax-only -x c++ - \
            $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags varnel-network varnel-sanitize) || { echo "header $rel does not compile alone"; exit 1; }
        count=$((count + 1))
    done < <(find "$prefix/usr/include/varnel" -name '*.h' | sort)
    echo "$count installed headers compile on their own"
    # Each example is a project of its own; loadurl's CMakeLists.txt is the guide's
    # consumer snippet.
    for example in printfeed podcast episodes loadurl; do
        cmake -S "examples/$example" -B "$prefix/example-$example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr"
        cmake --build "$prefix/example-$example"
    done
    LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/example-printfeed/printfeed" examples/feeds/journal.json \
        >"$prefix/printfeed.out"
    grep -qx "Tidewater Field Journal" "$prefix/printfeed.out"
    LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/example-podcast/podcast" examples/feeds/podcast.rss >/dev/null
    LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/example-episodes/episodes" examples/feeds/podcast.rss \
        >"$prefix/episodes.out"
    grep -q "(1:06:42)" "$prefix/episodes.out"
    if LD_LIBRARY_PATH="$prefix/usr/lib" "$prefix/example-loadurl/loadurl" ftp://example.org/feed.rss \
        >"$prefix/loadurl.out" 2>&1 || ! grep -q "unsupported URL scheme ftp" "$prefix/loadurl.out"; then
        cat "$prefix/loadurl.out"; echo "loadurl did not refuse ftp in words"; exit 1
    fi
    echo "examples ok (printfeed, podcast, episodes, loadurl)"
}

# The README's first command prints the sample's dump and nothing else (its own build in
# build-release; the packages are there already).
sample_command() {
    ./scripts/run-sample.sh >"$logs/sample.out" 2>"$logs/sample.err"
    if [ -s "$logs/sample.err" ] || ! cmp -s "$logs/sample.out" tests/samples/data/podcast.rss.text; then
        cat "$logs/sample.err"
        diff "$logs/sample.out" tests/samples/data/podcast.rss.text | head -n 20
        echo "run-sample.sh printed more, or other, than the sample's dump"
        exit 1
    fi
}

asan_build() {
    export CC=clang CXX=clang++
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_SANITIZE=ON \
        -DVARNEL_FUZZ=ON -DVARNEL_WERROR=ON
    cmake --build build-asan -j"$jobs"
}

tsan_test() {
    export CC=clang CXX=clang++
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_TSAN=ON \
        -DVARNEL_WERROR=ON -DVARNEL_BENCH=OFF
    cmake --build build-tsan -j"$jobs" --target tst_threads
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/threads/tsan.supp" \
        build-tsan/tests/threads/tst_threads
}

run_stage build build_ci
echo "build (Release, warnings are errors): ok"

run_stage tests ctest --test-dir build-ci --output-on-failure -j"$ctest_jobs"
echo "tests: $(ctest_result tests)"

run_stage consumers consumers
headers=$(sed -n 's/^\([0-9]*\) installed headers compile on their own$/\1/p' "$logs/consumers.log")
echo "installed package: CMake and pkg-config consumers, the three examples and $headers headers on their own: ok"

run_stage sample sample_command
echo "the sample command prints the sample's dump and nothing else: ok"

run_stage docs cmake --build build-ci --target docs
echo "API reference, no Doxygen warning: build-ci/docs/html/index.html"

run_stage asan-build asan_build
run_stage asan-tests env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$ctest_jobs"
echo "tests under ASan and UBSan: $(ctest_result asan-tests)"

run_stage tsan tsan_test
echo "many-threads test under ThreadSanitizer: ok"

run_stage fuzz env CC=clang CXX=clang++ FUZZ_BUILD_DIR="$root/build-asan" FUZZ_BUILD_TYPE=RelWithDebInfo \
    FUZZ_JOBS="$jobs" "$root/scripts/run-fuzz.sh" "$fuzz_seconds"
echo "short fuzz runs, $fuzz_seconds s per target: $(grep -c ' ok ' "$logs/fuzz.log") targets ok"
