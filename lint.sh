#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy over the default build, which ./test.sh sets up.
# `./lint.sh format` rewrites the files in the project's format instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/needs.sh

need clang-format clang-tidy git
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ ${#sources[@]} -eq 0 ]; then
    echo "lint.sh: no sources found; run it in a git checkout of the project" >&2
    exit 1
fi
if [ "${1:-}" = format ]; then
    exec clang-format -i "${sources[@]}"
fi
clang-format --dry-run --Werror "${sources[@]}"
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/compile_commands.json | sort -u |
    xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
