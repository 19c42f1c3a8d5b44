#!/usr/bin/env bash
# From a fresh clone to the menu of a sample site. Arguments go to MENU, for example: ./run.sh --station 002
set -euo pipefail
cd "$(dirname "$0")"
source scripts/needs.sh

need "${BUILD_PACKAGES[@]}"
cmake --preset default --log-level=WARNING >/dev/null
cmake --build build --target installation make_sample_site
[ -e sample-site/site.conf ] || build/site/make_sample_site sample-site
exec build/bin/MENU sample-site "$@"
