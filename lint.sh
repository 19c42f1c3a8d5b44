#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy over every source, the tests' included, as the default build compiles
# them; it sets that build up first, as ./test.sh does. `./lint.sh format` rewrites the files in the project's format.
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

# Without GoogleTest the build leaves the tests out, and clang-tidy would not see them.
need "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
cmake --preset default --log-level=WARNING >/dev/null

# One file's findings, printed whole once it is done, so that those of files checked side by side do not mingle;
# without the count of warnings that clang-tidy says it has not shown.
tidy() {
    local output status=0
    output=$(clang-tidy -p build --quiet "$1" 2>&1) || status=$?
    output=$(grep -v 'warnings\? generated\.$' <<<"$output" || true)
    [ -z "$output" ] || printf '%s\n' "$output"
    return "$status"
}
export -f tidy
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/compile_commands.json | sort -u |
    xargs -d '\n' -n 1 -P "$(nproc)" bash -c 'tidy "$1"' tidy
