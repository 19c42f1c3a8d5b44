#!/usr/bin/env bash
# Installs what is missing, builds, and prints the table of figures. `bench/run.sh search` measures one subject only.
# The data, about 1 GB, lies in the build directory for the length of the run; BENCH_DISK=DIR measures another disk.
set -euo pipefail
disk=$(realpath -m "${BENCH_DISK:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
source scripts/needs.sh

{
    need "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
    cmake --preset default
    cmake --build build --target bench
} >&2

data=$(mktemp -d "$disk/bench-data-XXXXXX")
trap 'rm -rf "$data"' EXIT
TMPDIR=$data build/bench/bench "$@"
