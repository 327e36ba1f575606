#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and fuzzing Varnel need,
# skipping the ones already present; quick and silent but for one line when nothing is
# missing. Uses sudo when not run as root. apt's own output goes to a log that is shown
# only when a step fails.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev          # Qt 6 Core, Xml, Network, Test
    clang                 # the matching runtime (libFuzzer, sanitizers) is added below
    doxygen
    libgumbo-dev          # the HTML5 parser under Varnel::Sanitize
    valgrind
)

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

# One line per step; apt's output only when the step fails.
step() {
    local what=$1
    shift
    printf '%s: %s ... ' "$me" "$what"
    if as_root "$@" >"$log" 2>&1; then
        echo "done"
    else
        local rc=$?
        echo "failed (exit $rc)"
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
runtime=$(clang_runtime)
mapfile -t missing < <(missing_of "$runtime")
install_missing "${missing[@]}"

if [ "$updated" = no ]; then
    echo "$me: all build dependencies are installed"
fi
