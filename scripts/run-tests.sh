#!/usr/bin/env bash
# Every test: a warning-free build with its test suite, the installed package used by a
# stand-alone consumer, and a clang AddressSanitizer/UndefinedBehaviorSanitizer build
# running the whole suite again and then each fuzz target for a short while.
# Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

jobs=$(nproc)
ctest_jobs=$(( jobs > 8 ? 8 : jobs ))
export QT_QPA_PLATFORM=offscreen

step() { printf '\n=== %s ===\n' "$*"; }

step "build (warnings are errors)"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_WERROR=ON -DVARNEL_DOCS_WERROR=ON >/dev/null
cmake --build build-ci -j"$jobs"

step "tests"
ctest --test-dir build-ci --output-on-failure -j"$ctest_jobs"

step "install and build a consumer against the package"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

step "API reference (any Doxygen warning, undocumented API included, fails)"
cmake --build build-ci --target docs
echo "API reference built: build-ci/docs/html/index.html"

step "sanitizer build (clang, ASan + UBSan, with the fuzz targets) and tests"
export CC=clang CXX=clang++
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_SANITIZE=ON \
    -DVARNEL_FUZZ=ON -DVARNEL_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$ctest_jobs"

step "ThreadSanitizer build and the many-threads test"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_TSAN=ON \
    -DVARNEL_WERROR=ON -DVARNEL_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target tst_threads
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/threads/tsan.supp" \
    build-tsan/tests/threads/tst_threads

step "short fuzz runs (${VARNEL_FUZZ_SECONDS:-30} s per target)"
FUZZ_BUILD_DIR="$root/build-asan" FUZZ_BUILD_TYPE=RelWithDebInfo \
    "$root/scripts/run-fuzz.sh" "${VARNEL_FUZZ_SECONDS:-30}"
