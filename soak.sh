#!/usr/bin/env bash
# The load tests at length, under the sanitizers: 32 stations at once, kills and hang-ups, and a million random keys
# for each program. ./test.sh runs the same tests briefly.
#   ./soak.sh [SCALE [SEED]]     SCALE multiplies the work of the brief run (100); SEED chooses its course (1)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/needs.sh

need "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
cmake --preset sanitize
cmake --build build-sanitize --target soak_test
keep_test_sites_in_memory
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32}  # 32 stations at the default would take 14 GB
export JC_SOAK_SCALE=${1:-100} JC_SOAK_SEED=${2:-1}
ctest --test-dir build-sanitize --tests-regex '^soak\.' --parallel "$(nproc)" --output-on-failure --timeout 7200
sed -n 's/^total: //p' build-sanitize/Testing/Temporary/LastTest.log | sort
