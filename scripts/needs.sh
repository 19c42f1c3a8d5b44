# shellcheck shell=bash
# Sourced by the scripts at the top of the repository: `need PACKAGE...` makes sure those Debian packages are there.
# On Debian and its kin it installs what is missing; elsewhere it names it and stops.

BUILD_PACKAGES=(g++ cmake ninja-build libsqlite3-dev libncurses-dev)

has_header() { printf '#include <%s>\n' "$1" | "${CXX:-g++}" -std=c++20 -E -x c++ - >/dev/null 2>&1; }

is_installed() {
    case $1 in
        ninja-build) command -v ninja ;;
        libsqlite3-dev) has_header sqlite3.h ;;
        libncurses-dev) has_header curses.h ;;
        libgtest-dev) has_header gtest/gtest.h ;;
        libgmock-dev) has_header gmock/gmock.h ;;
        *) command -v "$1" ;;
    esac >/dev/null
}

need() {
    local package missing=() as_root=()
    for package in "$@"; do is_installed "$package" || missing+=("$package"); done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    if ! command -v apt-get >/dev/null || ! command -v "${as_root[0]:-apt-get}" >/dev/null; then
        echo "Please install these first (they are named as on Debian): ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# Each test makes a site of its own; in memory they don't queue for the disk.
keep_test_sites_in_memory() {
    if [ -w /dev/shm ]; then export TMPDIR=${TMPDIR:-/dev/shm}; fi
}
