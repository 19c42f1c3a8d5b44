#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. `./test.sh sanitize` does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/needs.sh

preset=${1:-default}
case $preset in
    default) build=build ;;
    sanitize) build=build-sanitize ;;
    *) echo "Usage: ./test.sh [sanitize]" >&2; exit 2 ;;
esac

need "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
cmake --preset "$preset"
cmake --build "$build"
# Each test makes a site of its own; in memory they don't queue for the disk.
[ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error
