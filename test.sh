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

# sqlite3 is the command that the README's copy of a working site uses, and its test runs.
need "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev sqlite3
cmake --preset "$preset"
cmake --build "$build"
keep_test_sites_in_memory
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600
