#!/usr/bin/env bash
# Runs the README's commands for administrators as they stand there, on scratch sites, the way administrators meet
# them: a name mistyped, a full disk, a command run twice, a station at work. Only the paths, the group and `sudo` are
# put in: the test is root already, or has no password to give.
#
# Usage: readme_commands.sh README BIN, where BIN is a built installation.
set -euo pipefail

readme=$1
bin=$(realpath "$2")

# As root the full disk is a small tmpfs, mounted in a mount namespace of the test's own so that no mount outlives
# it, whatever becomes of the test. Where mounting is refused, a limit on the size of a file stands in for the disk.
if [ "$(id -u)" -eq 0 ] && [ -z "${JC_OWN_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
    JC_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

command -v sqlite3 >/dev/null || { echo "sqlite3 is missing (./test.sh installs it)" >&2; exit 1; }

scratch=$(mktemp -d)
chmod 711 "$scratch"  # the operator below must reach the sites in it
mounted=
programs=()
cleanup() {
    local pid
    for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${programs[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ -n "$mounted" ]; then umount "$mounted" || umount -l "$mounted"; fi
    rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The operators' group, and how a command runs as an operator rather than as the administrator.
if [ "$(id -u)" -eq 0 ]; then
    group=65534
    as_operator=(setpriv --reuid=65534 --regid="$group" --clear-groups env HOME="$scratch")
    as_another_operator=(setpriv --reuid=65533 --regid="$group" --clear-groups env HOME="$scratch")
else
    group=$(id -g)
    as_operator=(env)
    as_another_operator=(env)
fi

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The indented block that follows the first README line matching the pattern, without its indent.
readme_block() {
    local block
    block=$(awk -v pattern="$1" '
        !found && $0 ~ pattern { found = 1; next }
        found && /^    / { started = 1; print substr($0, 5); next }
        found && started { exit }' "$readme")
    [ -n "$block" ] || fail "the README has no commands after a line matching \"$1\""
    printf '%s\n' "$block"
}

# The commands with the site's paths under ROOT, the installation's in $opt (else in the scratch directory), and the
# test's group.
site_paths() {
    local root=$1 commands=$2
    commands=${commands//\/srv\/jobcost/$root/srv/jobcost}
    commands=${commands//\/backup/$root/backup}
    commands=${commands//\/opt\/jobcost/${opt:-$scratch/opt}/jobcost}
    commands=${commands//build\/bin/$bin}
    printf '%s\n' "${commands//operators/$group}"
}

# Runs commands in a shell of their own, as typed at a prompt, and keeps what they printed in $output and their exit
# status in $status. With LIMIT set, no file they write may grow past that many kilobytes: a full disk.
run() {
    local who=$1 commands=$2
    echo "--- as $who${LIMIT:+, files limited to ${LIMIT}K}:"
    printf '%s\n' "$commands" | sed 's/^/    /'
    status=0
    local prefix=()
    case $who in
        operator) prefix=("${as_operator[@]}" to="$to") ;;
        "another operator") prefix=("${as_another_operator[@]}" to="$to") ;;
    esac
    output=$(cd "$scratch/work" && "${prefix[@]}" bash -c "${LIMIT:+ulimit -f $LIMIT; }"'sudo() { "$@"; }; '"$commands" 2>&1) ||
        status=$?
    printf '%s\n' "$output"
    echo "--- exit status $status"
}

says() { grep -qF -- "$1" <<<"$output" || fail "they did not say \"$1\""; }

# What a directory holds: names, modes, owners, sizes and contents.
fingerprint() {
    (cd "$1" && find . -printf '%p %M %U:%G %s\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}

clients() { "$bin/jcdata" dump "$1" CLIENT | cut -c1-4 | paste -sd ' '; }

add_client() { printf '%s%-32s\n' "$2" "$3" | "$bin/jcdata" load "$1" CLIENT; }

# A site as the README makes one: a data directory that only the group may use, a client and a read-only letterhead.
make_site() {
    install -d -m 2770 -g "$group" "$1"
    "$bin/jcdata" create "$1"
    add_client "$1" 0100 "Harbor Light Ferries"
    printf 'Lantern & Quill\r\n' >"$1/LETTERHD.TXT"
    chmod 0440 "$1/LETTERHD.TXT"
}

back_up=$(readme_block 'To \*\*back up\*\*')
restore=$(readme_block 'To \*\*restore\*\*')
live_copy=$(readme_block 'While stations are working')
upgrade=$(readme_block 'To \*\*upgrade\*\*')
load=$(readme_block 'code page 437')
example_backup=/backup/jobcost-2026-12-29-Kq3ZbW
[[ $restore == *"$example_backup"* ]] || fail "the README's restore no longer names the backup $example_backup"
# The restore with ROOT's paths, naming the backup given.
restore_from() {
    local commands
    commands=$(site_paths "$1" "$restore")
    printf '%s\n' "${commands//"$1$example_backup"/$2}"
}

mkdir "$scratch/work"

echo "=== A backup, restored after a name mistyped twice, then twice as named"
root=$scratch/plain
site=$root/srv/jobcost
make_site "$site"
run administrator "$(site_paths "$root" "$back_up")"
says "Backed up in"
backup=${output##*Backed up in }
[ "$(clients "$backup")" = 0100 ] || fail "the backup does not hold the site's clients"
add_client "$site" 0101 "Saved after the backup"
before=$(fingerprint "$root/srv")
for attempt in first second; do
    run administrator "$(restore_from "$root" "${backup}x")"
    [ "$(fingerprint "$root/srv")" = "$before" ] || fail "the $attempt restore of a mistyped name changed the site"
    says "NOT RESTORED"
done
for replaced in "0100 0101" 0100; do  # the second restore replaces what the first restored
    run administrator "$(restore_from "$root" "$backup")"
    says "Restored"
    [ "$(fingerprint "$site")" = "$(fingerprint "$backup")" ] || fail "the restore did not give the backup"
    [ "$(clients "${output##*replaced is in }")" = "$replaced" ] || fail "the data it replaced is not where it says"
done

echo "=== A backup and restores on a full disk"
root=$scratch/disk
site=$root/srv/jobcost
mkdir "$root"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=1m tmpfs "$root" 2>/dev/null; then mounted=$root; fi
make_site "$site"
run administrator "$(site_paths "$root" "$back_up")"
says "Backed up in"
whole_backup=${output##*Backed up in }
add_client "$site" 0101 "Saved after the backup"
opt=$root/opt
mkdir -p "$opt/jobcost"
cp "$bin"/*.HLP "$opt/jobcost"  # an installation small enough for the disk
if [ -n "$mounted" ]; then
    room=$(df --output=avail -B1 "$root" | tail -1)
    head -c "$((room - 32 * 1024))" /dev/zero >"$root/filler"
else
    LIMIT=16
fi
before=$(fingerprint "$root/srv")
run administrator "$(site_paths "$root" "$back_up")"
[ "$status" -ne 0 ] || fail "a backup onto a full disk ended well"
[[ $output != *"Backed up"* ]] || fail "a backup onto a full disk said it was made"
unfinished=$(find "$root/backup" -mindepth 1 -maxdepth 1 ! -path "$whole_backup")
[ "$(wc -l <<<"$unfinished")" -eq 1 ] || fail "a backup onto a full disk did not leave one directory: $unfinished"
[[ ${unfinished##*/} == unfinished-* ]] || fail "a backup cut short is named as a whole one: $unfinished"
for backup in "$unfinished" "$whole_backup"; do
    run administrator "$(restore_from "$root" "$backup")"
    says "NOT RESTORED"
    [ "$(fingerprint "$root/srv")" = "$before" ] || fail "a restore of $backup onto a full disk changed the site"
done
installed=$(fingerprint "$opt")
run administrator "$(site_paths "$root" "$(tail -n +2 <<<"$upgrade")")"
[[ $output != *"Upgraded"* ]] || fail "an upgrade onto a full disk said it was done"
[ "$(fingerprint "$opt")" = "$installed" ] || fail "an upgrade onto a full disk changed the installation"
unset LIMIT opt

echo "=== The live copy, twice into one directory and by two operators, mistyped, then with a file it may not read"
root=$scratch/plain
site=$root/srv/jobcost
good_backup=$(find "$root/backup" -mindepth 1 -maxdepth 1 -name 'jobcost-2*' | head -1)
operator_commands=$(site_paths "$root" "$(sed -n '/^($/,$p' <<<"$live_copy")")
run administrator "$(site_paths "$root" "$(sed '/^($/,$d' <<<"$live_copy")")"
to=${output##*$'\n'}
[ -d "$to" ] || fail "the administrator's line did not name the directory it made"
for attempt in first second; do
    run "$([ "$attempt" = first ] && echo operator || echo another operator)" "$operator_commands"
    says "Copied into $to"
    for file in "$site"/*; do
        cmp -s "$file" "$to/${file##*/}" || [[ $file == *.IDX ]] || fail "the $attempt copy did not copy $file"
    done
    [ "$(clients "$to")" = "$(clients "$site")" ] || fail "the $attempt copy does not hold the site's clients"
done
copy=$to
ln -s "$site" "$root/backup/jobcost-live-link"
for to in "$site" "$good_backup" "$root/backup" "$copy/../../srv/jobcost" "$copy/../${good_backup##*/}" \
    "$root/backup/jobcost-live-link"; do
    before=$(fingerprint "$to")
    run operator "$operator_commands"
    says "NOT COPIED: to must name the directory made for the copy."
    [ "$(fingerprint "$to")" = "$before" ] || fail "a live copy into $to changed it"
done
to=$copy
run administrator "$(restore_from "$root" "$to")"
says "Restored"
chmod 0 "$site/LETTERHD.TXT"
run operator "$operator_commands"
chmod 0440 "$site/LETTERHD.TXT"
says "NOT COPIED: LETTERHD.TXT"
run administrator "$(restore_from "$root" "$to")"
says "NOT RESTORED"

echo "=== An upgrade while a station has just started a program, twice"
installation=$scratch/opt/jobcost
mkdir -p "$installation"
cp -rT "$bin" "$installation"
for file in "$installation"/*; do printf '\n' >>"$file"; done  # an older version
printf '#!/bin/sh\n' >"$installation/TSYROPTS"                   # the site's own addition
# The station's terminal lives no longer than the test should.
TERM=xterm timeout 120 script -qfec "stty rows 24 cols 80 && exec $installation/MENU $site" /dev/null \
    </dev/null >"$scratch/terminal" 2>&1 &
programs+=($!)
find_line=$(site_paths "$root" "$(head -1 <<<"$upgrade")")
for _ in $(seq 300); do  # a busy machine may take its time to start it
    run administrator "$find_line" >/dev/null
    [[ $output != *"$installation/MENU"* ]] || break
    sleep 0.1
done
run administrator "$find_line"
[[ $output == *"$installation/MENU"* ]] || fail "the station's MENU is not listed; its terminal: $(cat -v "$scratch/terminal")"
for attempt in first second; do
    run administrator "$(site_paths "$root" "$(tail -n +2 <<<"$upgrade")")"
    [ "$status" -eq 0 ] || fail "the $attempt upgrade failed"
    says "Upgraded"
    differences=$(diff -r "$bin" "$installation" | grep -vx "Only in $installation: TSYROPTS" || true)
    [ -z "$differences" ] || fail "the $attempt upgrade is not whole: $differences"
done
[ -e "$installation/TSYROPTS" ] || fail "the upgrade removed the site's own program"

echo "=== A load file in UTF-8, then one with a character that code page 437 lacks"
printf '0102Caf\xc3\xa9 Lumi\xc3\xa8re\n' >"$scratch/work/clients-utf8.txt"
run administrator "$(site_paths "$root" "$load")"
[ "$status" -eq 0 ] || fail "the load failed"
"$bin/jcdata" dump "$site" CLIENT | LC_ALL=C grep -q "^0102Caf"$'\x82'" Lumi"$'\x8a'"re  " ||
    fail "the client was not stored in code page 437"
printf '0103Caf\xc3\xa9 \xe2\x82\xac\n' >"$scratch/work/clients-utf8.txt"
run administrator "$(site_paths "$root" "$load")"
[ "$status" -ne 0 ] || fail "a load of a character that code page 437 lacks ended well"
[ "$(clients "$site")" = "0100 0102" ] || fail "a load of a character that code page 437 lacks loaded something"
