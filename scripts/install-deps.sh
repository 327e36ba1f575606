#!/usr/bin/env bash
# Installs the Debian 12 packages Varnel needs, skipping the ones already present. Silent
# on success; apt's output goes to a log that is shown only when a step fails. Uses sudo
# when not run as root.
#
#   scripts/install-deps.sh [PROFILE]
#
# PROFILE says what for:
#   sample  building the library and varnel-dump (compiler, CMake, Ninja, Qt)
#   tests   that, plus pkg-config for the package check, clang with its sanitizer and
#           libFuzzer runtime, and doxygen for the API reference: everything
#           scripts/run-tests.sh needs
#   all     that, plus valgrind for bench/callgrind-hotspots.sh (the default)
set -euo pipefail

profile=${1:-all}
packages=(
    cmake ninja-build g++
    qt6-base-dev          # Qt 6 Core, Xml, Network, Test
    libgumbo-dev          # the HTML5 parser under Varnel::Sanitize, which varnel-dump uses
)
case $profile in
    sample) ;;
    tests) packages+=(pkg-config clang doxygen) ;;   # clang's matching runtime is added below
    all) packages+=(pkg-config clang doxygen valgrind) ;;
    *)
        echo "usage: $0 [sample|tests|all]" >&2
        exit 2
        ;;
esac

me=$(basename "$0")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
updated=no

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing_of() {
    local p
    for p in "$@"; do
        installed "$p" || printf '%s\n' "$p"
    done
}

# The sanitizer and libFuzzer runtimes ship per clang release: libclang-rt-<major>-dev.
clang_runtime() {
    local major
    major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
    if [ -z "$major" ]; then
        echo "$me: cannot read clang's version from 'clang --version'" >&2
        exit 1
    fi
    printf 'libclang-rt-%s-dev\n' "$major"
}

# Runs a command as root, keeping DEBIAN_FRONTEND (sudo drops the caller's environment).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        env DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

# Without root and without sudo, says what to run instead and stops.
need_root() {
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        {
            echo "$me: missing packages: $*"
            echo "$me: installing them needs root, and sudo is not available. Run as root:"
            echo "    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"
            if printf '%s\n' "$@" | grep -qx clang; then
                echo "$me: then run $0 again to add the runtime that matches that clang."
            fi
        } >&2
        exit 1
    fi
}

# Nothing printed for a step that works; apt's output when it fails.
step() {
    local what=$1
    shift
    if ! as_root "$@" >"$log" 2>&1; then
        local rc=$?
        echo "$me: $what failed (exit $rc):" >&2
        cat "$log" >&2
        exit "$rc"
    fi
}

install_missing() {
    [ $# -eq 0 ] && return 0
    need_root "$@"
    if [ "$updated" = no ]; then
        step "updating the package lists" apt-get update
        updated=yes
    fi
    step "installing $*" apt-get install -y -q --no-install-recommends "$@"
}

# clang first: the runtime's name depends on the clang that gets installed.
mapfile -t missing < <(missing_of "${packages[@]}")
install_missing "${missing[@]}"
if [ "$profile" != sample ]; then
    runtime=$(clang_runtime)
    mapfile -t missing < <(missing_of "$runtime")
    install_missing "${missing[@]}"
fi
