#!/usr/bin/env bash
# Runs ./test.sh as most developers type it: as a user who is not root, at a prompt, so with a terminal on its
# standard input, and with the umask 002 that a login with a group of its own gets. For CI, which runs as root: it
# makes the user jcdev where there is none, and gives that user a copy of this working tree, less its builds. The tests
# must leave nothing of that user's behind in the temporary directories.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "test_as_developer.sh: run it as root; as yourself, run ./test.sh" >&2
    exit 2
fi

user=jcdev
id "$user" >/dev/null 2>&1 || useradd --create-home --user-group --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
tree=$home/jobcost
rm -rf "$tree"
install -d -o "$user" -g "$user" "$tree"
tar -c --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./sample-site . |
    su "$user" -c "tar -x -C '$tree'"
left_behind() { find /tmp /dev/shm -mindepth 1 -maxdepth 1 -user "$user" 2>/dev/null | LC_ALL=C sort; }
before=$(left_behind)
# script gives the test its own terminal, as a prompt would, and passes on its exit status.
su - "$user" -c "cd '$tree' && umask 002 && script -qec ./test.sh /dev/null" </dev/null
left=$(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(left_behind))
[ -z "$left" ] || { printf 'The tests left behind:\n%s\n' "$left" >&2; exit 1; }
