#!/usr/bin/env bash
# Runs ./test.sh as most developers type it: as a user who is not root, at a prompt, so with a terminal on its
# standard input, and with the umask 002 that a login with a group of its own gets. For CI, which runs as root: it
# makes the user jcdev where there is none, and gives that user a copy of this working tree, less its builds.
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
tar -c --exclude=./.git --exclude=./build --exclude=./build-sanitize --exclude=./sample-site . |
    su "$user" -c "tar -x -C '$tree'"
# script gives the test its own terminal, as a prompt would, and passes on its exit status.
su - "$user" -c "cd '$tree' && umask 002 && script -qec ./test.sh /dev/null" </dev/null
