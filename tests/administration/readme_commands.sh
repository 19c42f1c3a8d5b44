#!/usr/bin/env bash
# Runs the README's commands for administrators as they stand there, on scratch sites, the way administrators meet
# them: a name mistyped, a full disk, a command run twice, a station at work, a umask that shuts others out, Ctrl-C,
# Ctrl-\ or a terminal that closes at any step, the clock going back an hour, a sudo that fails. Only the paths, the
# group and `sudo` are put in: the test is root already, or has no password to give.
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
    # One added to the group who has not logged in again since.
    as_newcomer=(setpriv --reuid=65534 --regid=65533 --clear-groups env HOME="$scratch")
else
    group=$(id -g)
    as_operator=(env)
    as_another_operator=(env)
    as_newcomer=()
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

# sudo as the test has it: its own rights, with no password to ask for.
own_rights='sudo() { "$@"; }'
# With INTERRUPT set to "N HOW [SIGNAL]", the Nth of the calls that go through `step` meets what a terminal sends:
#   during   the whole block gets SIGNAL as that call starts, as from a terminal that sudo leaves as it is;
#   command  that call alone gets it, as from the terminal of its own that sudo can give the command (use_pty), where
#            the block's shell hears nothing of it;
#   after    the block gets it just after that call ended;
#   refused  that call and every later one fail as sudo does when it asks for its password (at the first call, or
#            once it has forgotten it) and is given none;
#   killed   its first mv is the last thing it does, as when something kills it halfway through its moves.
# A command that ignores the signal, as the block may have it do, goes on. The calls are logged in the file $steps,
# a line each that names the command.
steps=$scratch/steps
stepping='step() {
    local n how=${JC_INTERRUPT#* } signal; echo "$1" >>"$JC_STEPS"; n=$(wc -l <"$JC_STEPS")
    signal=${how#* } how=${how%% *}
    if [ "$how" = refused ] && [ "$n" -ge "${JC_INTERRUPT%% *}" ]; then
        echo "sudo: a password is required" >&2; return 1
    elif [ "$n" != "${JC_INTERRUPT%% *}" ]; then command "$@"
    elif [ "$how" = during ]; then sh -c "kill -$signal 0; exec \"\$@\"" sh "$@"
    elif [ "$how" = command ]; then sh -c "kill -$signal \$\$; exec \"\$@\"" sh "$@"
    elif [ "$how" = killed ]; then JC_KILL_MV=1 command "$@"
    else
        command "$@"; set -- $?
        # The call has ended: a command substitution that stood for it is gone, and only the block hears the signal.
        [ "$BASH_SUBSHELL" -le "$JC_LEVEL" ] || trap "" "$signal"
        kill -"$signal" 0; return "$1"
    fi
}'
# Moves that stop halfway can leave no data directory: every mv that the commands run notes in $unguarded when a
# signal from the terminal, or the TERM that sudo sends its command as the terminal goes, could stop it; and with
# JC_KILL_MV it kills what ran it once it has moved.
shims=$scratch/shims unguarded=$scratch/unguarded
mkdir -m 755 "$shims"
terminal_signals=0
for signal in HUP INT QUIT TSTP TERM; do terminal_signals=$((terminal_signals | 1 << ($(kill -l "$signal") - 1))); done
cat >"$shims/mv" <<EOF
#!/usr/bin/env bash
ignored=\$((0x\$(awk '/^SigIgn:/ { print \$2 }' /proc/\$\$/status)))
(((ignored & $terminal_signals) == $terminal_signals)) || echo "mv \$*" >>"$unguarded"
$(command -v mv) "\$@"; status=\$?
if [ -n "\${JC_KILL_MV:-}" ]; then  # the shell that makes the moves, whatever runs mv for it
    moves=\$PPID
    while [ "\$moves" -gt 1 ] && [ "\$(cat /proc/\$moves/comm)" != sh ]; do
        moves=\$(awk '{ print \$4 }' /proc/\$moves/stat)
    done
    [ "\$moves" -le 1 ] || kill -KILL "\$moves"
fi
exit "\$status"
EOF
# With JC_REACH set, every cp notes in $reached each file of what it copied into that an operator can open for writing
# or link to elsewhere, as soon as it has copied it.
reached=$scratch/reached
cat >"$shims/cp" <<EOF
#!/usr/bin/env bash
$(command -v cp) "\$@"; status=\$?
if [ -n "\${JC_REACH:-}" ]; then
    into=\${*: -1}
    for ((i = 1; i < \$#; i++)); do [ "\${!i}" != -t ] || { i=\$((i + 1)) && into=\${!i} && break; }; done
    [ -d "\$into" ] || into=\$(dirname "\$into")
    for file in "\$into"/*; do
        $(printf '%q ' "${as_operator[@]}") sh -c ': >>"\$1" || ln "\$1" "\$2/"' sh "\$file" "$scratch/links" \
            2>/dev/null && echo "\$file" >>"$reached"
    done
fi
exit "\$status"
EOF
chmod 755 "$shims/mv" "$shims/cp"
mkdir -m 777 "$scratch/links"
: >"$unguarded" && chmod 666 "$unguarded"  # an operator's commands may move too
# Runs commands in a shell of their own, as typed at a prompt, and keeps what they printed in $output and their exit
# status in $status. With LIMIT set, no file they write may grow past that many kilobytes: a full disk. With UMASK
# set, the shell has that umask. SUDO, when set, is another sudo than the test's own rights.
run() {
    local who=$1 commands=$2
    echo "--- as $who${LIMIT:+, files limited to ${LIMIT}K}${UMASK:+, umask $UMASK}${INTERRUPT:+, step $INTERRUPT}:"
    printf '%s\n' "$commands" | sed 's/^/    /'
    status=0
    local prefix=() session=() level=0
    case $who in
        operator) prefix=("${as_operator[@]}" to="$to") ;;
        "another operator") prefix=("${as_another_operator[@]}" to="$to") ;;
        "operator not yet in the group") prefix=("${as_newcomer[@]}" to="$to") ;;
    esac
    # What the terminal sends reaches its foreground process group, which is the block's alone when it stands in
    # parentheses. The shell at the prompt outlives it: on Ctrl-C it gives up the rest of the line, it takes no
    # Ctrl-\, and it ends when the terminal closes.
    if [ -n "${INTERRUPT:-}" ]; then
        : >"$steps" && chmod 666 "$steps"  # an operator logs them too
        [[ ${commands%%$'\n'*} != "(" ]] || level=1
        session=(setsid env JC_STEPS="$steps" JC_INTERRUPT="$INTERRUPT" JC_LEVEL=$level)
    fi
    local prompt='trap "exit 130" INT; trap : QUIT; trap "exit 129" HUP'
    local shell_setup="ulimit -c 0; ${UMASK:+umask $UMASK; }${LIMIT:+ulimit -f $LIMIT; }${INTERRUPT:+$prompt; $stepping; }"
    output=$(cd "$scratch/work" && PATH=$shims:$PATH "${session[@]}" "${prefix[@]}" \
        bash -c "$shell_setup${SUDO:-$own_rights}; $commands" 2>&1) || status=$?
    printf '%s\n' "$output"
    echo "--- exit status $status"
    [ ! -s "$unguarded" ] || fail "a signal from the terminal could have stopped a move: $(cat "$unguarded")"
}

# Their outcome, the last line they printed, says this.
says() { [[ ${output##*$'\n'} == *"$1"* ]] || fail "they did not end saying \"$1\""; }

# What a directory holds: names, modes, owners, sizes and contents.
fingerprint() {
    (cd "$1" && find . -printf '%p %M %U:%G %s\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
# The same, less the directory's own mode and owners, which a backup closes and a restore gives back.
contents() { fingerprint "$1" | grep -v '^\. '; }
attributes() { stat -c '%a %U:%G' "$1"; }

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
list_backups=$(readme_block 'To \*\*restore\*\*')
restore=$(readme_block 'Names without the `Z`')
make_live=$(readme_block 'While stations are working')  # the administrator's
live_copy=$(readme_block 'With that line pasted in their shell')  # the operator's
find_programs=$(readme_block 'To \*\*upgrade\*\*')
put_in_place=$(readme_block 'To \*\*install\*\*')  # which upgrades too
load=$(readme_block 'code page 437')
# Pasted at a prompt, a block runs whole only when it is one command: where sudo keeps a terminal of its own, it takes
# the lines pasted after it for its own input. So a block of several commands stands in parentheses.
one_command=(-e '^[(]$' -e '[|&\\]$')
awk '/^## A real site/, /^## What it/' "$readme" |
    awk '/^    / { block = block substr($0, 5) "\n"; next } block != "" { print block "\0"; block = "" }' ORS= |
    while IFS= read -r -d '' block; do
        block=${block%$'\n'}
        [[ $block != *sudo* ]] || [ "$(grep -c . <<<"$block")" -le 1 ] || [ "$(head -1 <<<"$block")" = "(" ] ||
            [ -z "$(sed '$d' <<<"$block" | grep -v "${one_command[@]}")" ] ||
            fail "the README has a block of several commands that a paste would run only in part: $block"
    done
# Another way of putting a build in place than the install's, tried below, would write into running programs.
[ "$(grep '^    .*build/bin' "$readme" | sed 's/^    //')" = "$(grep build/bin <<<"$put_in_place")" ] ||
    fail "the README puts a build in place by other commands than those of the install"
example_backup=/backup/jobcost-2026-12-29-143005Z-Kq3ZbW
[[ $restore == *"$example_backup"* ]] || fail "the README's restore no longer names the backup $example_backup"
# The restore with ROOT's paths, naming the backup given.
restore_from() {
    local commands
    commands=$(site_paths "$1" "$restore")
    printf '%s\n' "${commands//"$1$example_backup"/$2}"
}
# The live copy's directory, made by the administrator's block, and the copy, the operator's, with ROOT's paths.
make_live_directory() { site_paths "$1" "$make_live"; }
# The directory that the administrator's block names in the line that sets `to`, made whole; else `to` is empty.
live_directory_made() {
    to=${output##*$'\n'}
    [[ $to == "to=/"* ]] && to=${to#to=} && [ -d "$to" ] || to=
}
copy_live() { site_paths "$1" "$live_copy"; }
# Whether an operator can run the programs of the installation in the directory given, and read its help.
operator_can_use() {
    "${as_operator[@]}" "$1/MENU" --help >/dev/null && "${as_operator[@]}" "$1/jcdata" --help >/dev/null &&
        "${as_operator[@]}" cat "$1"/*.HLP >/dev/null
}

mkdir "$scratch/work"

echo "=== A backup, restored after a name mistyped twice and one cut short, then twice as named, then with no site"
root=$scratch/plain
site=$root/srv/jobcost
make_site "$site"
site_attributes=$(attributes "$site")
JC_REACH=$([ "$(id -u)" -ne 0 ] || echo 1) run administrator "$(site_paths "$root" "$back_up")"
says "Backed up in"
backup=${output##*Backed up in }
[ ! -s "$reached" ] || fail "an operator could reach the backup as it was made: $(cat "$reached")"
[ "$(clients "$backup")" = 0100 ] || fail "the backup does not hold the site's clients"
[ "$(contents "$backup")" = "$(contents "$site")" ] || fail "the backup is not the site as it was"
# Only root can change or remove a backup, whatever the modes that its files keep for the restore.
if [ "$(id -u)" -eq 0 ]; then
    kept=$(fingerprint "$backup")
    for file in "$backup"/*; do
        if "${as_operator[@]}" sh -c ': >"$1"' sh "$file" 2>/dev/null ||
            "${as_operator[@]}" rm -f "$file" 2>/dev/null; then
            fail "an operator could change or remove $file"
        fi
    done
    [ "$(fingerprint "$backup")" = "$kept" ] || fail "an operator changed the backup"
fi
add_client "$site" 0101 "Saved after the backup"
before=$(fingerprint "$root/srv")
unfinished=$root/backup/unfinished-${backup##*/}  # as a backup whose shell was closed midway leaves it
cp -a "$backup" "$unfinished"
for from in "${backup}x" "${backup}x" "$unfinished"; do
    run administrator "$(restore_from "$root" "$from")"
    [ "$(fingerprint "$root/srv")" = "$before" ] || fail "a restore of $from changed the site"
    says "NOT RESTORED: $from is not a whole backup."
done
rm -rf "$unfinished"
# The operators work in a restored site at once: they read every file, write every one that they wrote before, and save.
operators_work_in() {
    local file
    for file in "$1"/*; do
        "${as_operator[@]}" test -r "$file" || fail "an operator cannot read the restored $file"
        [ $((0$(stat -c %a "$file") & 020)) -eq 0 ] || "${as_operator[@]}" test -w "$file" ||
            fail "an operator cannot write the restored $file"
    done
    printf '0105%-32s\n' "Saved after the restore" | "${as_operator[@]}" "$bin/jcdata" load "$1" CLIENT ||
        fail "an operator cannot save in the restored site"
}
# The second restore replaces what the first restored, and an operator saved in.
for replaced in "0100 0101" "0100 0105"; do
    run administrator "$(restore_from "$root" "$backup")"
    says "Restored"
    [ "$(contents "$site")" = "$(contents "$backup")" ] || fail "the restore did not give the backup"
    [ "$(attributes "$site")" = "$site_attributes" ] || fail "the restored data directory is $(attributes "$site")"
    [ "$(clients "${output##*replaced is in }")" = "$replaced" ] || fail "the data it replaced is not where it says"
    [ "$replaced" != "0100 0101" ] || operators_work_in "$site"
done
# Run again after a restore whose last move failed, which leaves the data where it was moved aside.
aside=$root/srv/jobcost-replaced-2026-12-29-235959-Xy12Zw
mv "$site" "$aside"
before=$(fingerprint "$root/srv")
run administrator "$(restore_from "$root" "$backup")"
says "NOT RESTORED: there is no $site."
[ "$(fingerprint "$root/srv")" = "$before" ] || fail "a restore with no data directory changed $root/srv"
mv "$aside" "$site"
# A data directory that is a disk of its own cannot be moved aside.
if [ "$(id -u)" -eq 0 ] && mount --bind "$site" "$site" 2>/dev/null; then
    before=$(fingerprint "$root/srv")
    run administrator "$(restore_from "$root" "$backup")"
    umount "$site"
    says "NOT RESTORED: $site is as it was."
    [ "$(fingerprint "$root/srv")" = "$before" ] || fail "a restore that could not move the data aside left a trace"
fi

echo "=== Backups and a live copy made within a minute, as the README lists them, also at a wide terminal"
# Of the names given, those that the README's listing of ROOT's backups shows, in its order.
listed() {
    local root=$1 && shift
    run administrator "$(site_paths "$root" "$list_backups")" >/dev/null
    printf '%s\n' "$output" | sed 's|.*/||' | grep -Fx -f <(printf '%s\n' "$@") || true
}
made=()
for commands in "$back_up" "$make_live" "$back_up" "$back_up"; do
    run administrator "$(site_paths "$root" "$commands")"
    made+=("${output##*/}")
    sleep 1  # the names are to the second
done
[ "$(listed "$root" "${made[@]}")" = "$(printf '%s\n' "${made[@]}")" ] ||
    fail "the README lists them otherwise than in the order made: $(listed "$root" "${made[@]}")"
# At a terminal, ls fills columns downwards, so that the last name that it prints need not be the newest.
at_terminal=$(TERM=xterm script -qfec "stty rows 24 cols 200 && $(site_paths "$root" "$list_backups")" /dev/null \
    </dev/null | tr -d '\r')
run administrator "$(site_paths "$root" "$list_backups")" >/dev/null
[ "$at_terminal" = "$output" ] || fail "at a wide terminal the README lists the backups otherwise: $at_terminal"

echo "=== A backup, a restore, an install and a live copy again on a full disk, and on one gone read-only"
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
    room=$(df --output=avail -B1 "$root" | tail -1)
else
    LIMIT=16
fi
run administrator "$(site_paths "$root" "$back_up")"
[ "$status" -ne 0 ] || fail "a backup onto a full disk ended well"
says "NOT BACKED UP"
[ "$(ls "$root/backup")" = "${whole_backup##*/}" ] || fail "a backup onto a full disk left $(ls "$root/backup")"
[ -z "$mounted" ] || [ "$(df --output=avail -B1 "$root" | tail -1)" -eq "$room" ] ||
    fail "a backup onto a full disk did not give the disk its room back"
add_client "$site" 0102 "Saved after a backup that failed" || fail "a save after a backup that failed failed"
before=$(fingerprint "$root/srv")
run administrator "$(restore_from "$root" "$whole_backup")"
says "NOT RESTORED: $site is as it was."
[ "$(fingerprint "$root/srv")" = "$before" ] || fail "a restore onto a full disk changed the site"
installed=$(fingerprint "$opt")
run administrator "$(site_paths "$root" "$put_in_place")"
says "NOT INSTALLED: $opt/jobcost is as it was."
[ "$(fingerprint "$opt")" = "$installed" ] || fail "an install onto a full disk changed the installation"
# Gone read-only, the disk takes no new directory. Without a disk of its own, the directories lose their write
# permission, and get back the very modes they had, whatever the umask that made them.
writable=("$root/srv" "$root/opt" "$root/backup")
modes=$(stat -c %a "${writable[@]}")
if [ -n "$mounted" ]; then mount -o remount,ro "$root"; else chmod a-w "${writable[@]}"; fi
backups=$(ls "$root/backup")
cases=(
    "$(site_paths "$root" "$back_up")" "NOT BACKED UP: no directory for it could be made in $root/backup."
    "$(restore_from "$root" "$whole_backup")" "NOT RESTORED: $site is as it was."
    "$(site_paths "$root" "$put_in_place")" "NOT INSTALLED: $opt/jobcost is as it was."
    "$(make_live_directory "$root")" "NOT MADE: no directory for the copy is ready."
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    run administrator "${cases[i]}"
    says "${cases[i + 1]}"
done
if [ -n "$mounted" ]; then
    mount -o remount,rw "$root"
else
    paste -d ' ' <(printf '%s\n' $modes) <(printf '%s\n' "${writable[@]}") | while read -r mode path; do
        chmod "$mode" "$path"
    done
fi
[ "$(fingerprint "$root/srv")" = "$before" ] && [ "$(fingerprint "$opt")" = "$installed" ] &&
    [ "$(ls "$root/backup")" = "$backups" ] || fail "commands on a read-only disk changed it"
unset LIMIT opt
# A live copy that the full disk stops gives the disk its room back, and the site goes on taking saves.
run administrator "$(make_live_directory "$root")"
live_directory_made
if [ -n "$mounted" ]; then room=$(df --output=avail -B1 "$root" | tail -1); else LIMIT=16; fi
run operator "$(copy_live "$root")"
unset LIMIT
says "The copy stops here, and what it copied is removed."
[ -z "$(ls -A "$to")" ] || fail "a live copy stopped by a full disk left $(ls -A "$to")"
[ -z "$mounted" ] || [ "$(df --output=avail -B1 "$root" | tail -1)" -eq "$room" ] ||
    fail "a live copy stopped by a full disk did not give the disk its room back"
add_client "$site" 0103 "Saved after a live copy that failed" || fail "a save after a live copy that failed failed"
# A whole live copy, then the site grown and the disk full: a copy again into the same directory keeps the first.
rm -rf "$whole_backup"
[ -z "$mounted" ] || rm -f "$root/filler"
run operator "$(copy_live "$root")"
says "Copied into $to"
for n in $(seq 1000 1300); do printf '%04d%-32s\n' "$n" "Client $n"; done | "$bin/jcdata" load "$site" CLIENT
if [ -n "$mounted" ]; then
    room=$(df --output=avail -B1 "$root" | tail -1)
    head -c "$((room - 4 * 1024))" /dev/zero >"$root/filler"
else
    LIMIT=16
fi
copied=$(fingerprint "$to")
run operator "$(copy_live "$root")"
unset LIMIT
says "NOT COPIED"
[ "$(fingerprint "$to")" = "$copied" ] || fail "a live copy again onto a full disk changed the copy it had made"
root=$scratch/elsewhere  # a disk with room for it
make_site "$root/srv/jobcost"
run administrator "$(restore_from "$root" "$to")"
says "Restored"
diff -r "$to" "$root/srv/jobcost" || fail "the live copy kept on a full disk does not restore"

echo "=== The live copy stopped, refused a to it cannot write and an operator not yet in the group, done by another"
root=$scratch/plain
site=$root/srv/jobcost
good_backup=$(find "$root/backup" -mindepth 1 -maxdepth 1 -name 'jobcost-2*' ! -name '*-live-*' | head -1)
operator_commands=$(copy_live "$root")
# A group mistyped: nothing is left in /backup, and the copy that follows in the same shell has no directory to use.
listed=$(ls "$root/backup")
run administrator "$(make_live_directory "$root" | sed 's/chgrp [^ ]*/chgrp no-such-group/')"$'\n'"$operator_commands"
says "NOT COPIED: to must name the directory made for the copy."
grep -qxF "NOT MADE: no directory for the copy is ready." <<<"$output" || fail "a mistyped group did not say NOT MADE"
[ "$(ls "$root/backup")" = "$listed" ] || fail "a mistyped group left a directory in $root/backup"
run administrator "$(make_live_directory "$root")"
live_directory_made
[ -d "$to" ] || fail "the administrator's line did not name the directory it made"
chmod 0 "$site/LETTERHD.TXT"
run operator "$operator_commands"
chmod 0440 "$site/LETTERHD.TXT"
says "NOT COPIED: LETTERHD.TXT"
run administrator "$(restore_from "$root" "$to")"
says "NOT RESTORED"
chmod 2550 "$to"  # a directory this user may not write
run operator "$operator_commands"
chmod 2770 "$to"
says "NOT COPIED: this user cannot write $to."
if [ ${#as_newcomer[@]} -gt 0 ]; then
    run "operator not yet in the group" "$operator_commands"
    says "must log out and in again"
fi
run "another operator" "$operator_commands"
says "Copied into $to"
for file in "$site"/*; do
    cmp -s "$file" "$to/${file##*/}" || [[ $file == *.IDX ]] || fail "the copy again did not copy $file"
done
[ "$(clients "$to")" = "$(clients "$site")" ] || fail "the copy again does not hold the site's clients"
echo "=== The live copy into a whole copy, and into a to mistyped"
copy=$to
link=$root/backup/jobcost-2026-12-29-120000-live-link
ln -s "$site" "$link"
for to in "$copy" "$site" "$good_backup" "$root/backup" "$copy/../../srv/jobcost" "$copy/../${good_backup##*/}" \
    "$link"; do
    before=$(fingerprint "$to")
    run operator "$operator_commands"
    refusal="NOT COPIED: to must name the directory made for the copy."
    [ "$to" != "$copy" ] || refusal="NOT COPIED: $to holds a whole copy"
    says "$refusal"
    [ "$(fingerprint "$to")" = "$before" ] || fail "a live copy into $to changed it"
done
to=$copy
run administrator "$(restore_from "$root" "$to")"
says "Restored"

echo "=== An install from a build that stopped short, one stopped by a directory in its way, then again while a station"
echo "    has just started a program, twice"
installation=$scratch/opt/jobcost
mkdir -p "$installation"
cp -rT "$bin" "$installation"
for file in "$installation"/*; do printf '\n' >>"$file"; done  # an older version
printf '#!/bin/sh\n' >"$installation/TSYROPTS"                   # the site's own addition
install_commands=$(site_paths "$root" "$put_in_place")
# A build that a compile error stopped has the help files but not every program.
short_build=$scratch/short-build
cp -rT "$bin" "$short_build" && rm "$short_build/TSDAILY"
installed=$(fingerprint "$installation")
run administrator "${install_commands//$bin/$short_build}"
says "NOT INSTALLED: $short_build has no TSDAILY; $installation is as it was."
[ "$(fingerprint "$installation")" = "$installed" ] && [ "$(ls "$scratch/opt")" = jobcost ] ||
    fail "an install from a build that stopped short changed the installation"
rm -f "$installation/TSJOB.HLP"
mkdir -p "$installation/TSJOB.HLP/notes"
run administrator "$install_commands"
[ "$status" -ne 0 ] || fail "an install that a directory stood in the way of ended well"
says "all but the files mv named are in place; run this again to complete it."
differences=$(diff -rq "$bin" "$installation" | grep -vx -e "Only in $installation: TSYROPTS" || true)
[ "$differences" = "File $bin/TSJOB.HLP is a regular file while file $installation/TSJOB.HLP is a directory" ] ||
    fail "an install that a directory stood in the way of is not as it says: $differences"
rm -rf "$installation/TSJOB.HLP"
# The station's terminal lives no longer than the test should.
TERM=xterm timeout 120 script -qfec "stty rows 24 cols 80 && exec $installation/MENU $site" /dev/null \
    </dev/null >"$scratch/terminal" 2>&1 &
programs+=($!)
find_line=$(site_paths "$root" "$find_programs")
for _ in $(seq 300); do  # a busy machine may take its time to start it
    run administrator "$find_line" >/dev/null
    [[ $output != *"$installation/MENU"* ]] || break
    sleep 0.1
done
run administrator "set -e; $find_line"
[ "$status" -eq 0 ] || fail "the line that lists the running programs failed"
[[ $output == *"$installation/MENU"* ]] || fail "the station's MENU is not listed; its terminal: $(cat -v "$scratch/terminal")"
SUDO='sudo() { echo "sudo: a password is required" >&2; return 1; }' run administrator "$find_line"
[ "$status" -ne 0 ] || fail "the line that lists the running programs ended well though sudo failed"
says "NOT LISTED"
for attempt in first second; do
    run administrator "$install_commands"
    [ "$status" -eq 0 ] || fail "the $attempt install failed"
    says "Installed in $installation"
    differences=$(diff -r "$bin" "$installation" | grep -vx "Only in $installation: TSYROPTS" || true)
    [ -z "$differences" ] || fail "the $attempt install is not whole: $differences"
done
[ -e "$installation/TSYROPTS" ] || fail "the install removed the site's own program"

echo "=== Backups, live copies and replaced data on either side of the hour that the clock repeats in autumn"
# Central European time goes back from 03:00 to 02:00 at 01:00 UTC on the last Sunday of October.
european=CET-1CEST,M3.5.0,M10.5.0/3
first=$(date -u -d '2026-10-25 00:50' +%s) second=$(date -u -d '2026-10-25 01:10' +%s)
[ "$(TZ=$european date -d "@$first" +%R) $(TZ=$european date -d "@$second" +%R)" = "02:50 02:10" ] ||
    fail "the clock does not go back as in Europe"
clock=$scratch/clock  # a date that gives those two times in turn
mkdir "$clock"
printf '#!/bin/sh\nnow=$(head -n 1 "%s") && sed -i 1d "%s" && exec "%s" -d "@$now" "$@"\n' \
    "$clock/times" "$clock/times" "$(command -v date)" >"$clock/date"
chmod +x "$clock/date"
root=$scratch/autumn
make_site "$root/srv/jobcost"
run administrator "$(site_paths "$root" "$back_up")"
backup=${output##*Backed up in }
for kind in backup "live copy" restore; do
    printf '%s\n' "$first" "$second" >"$clock/times"
    made=()
    for _ in "$first" "$second"; do
        case $kind in
            backup) commands=$(site_paths "$root" "$back_up") ;;
            "live copy") commands=$(make_live_directory "$root") ;;
            restore) commands=$(restore_from "$root" "$backup") ;;
        esac
        PATH=$clock:$PATH TZ=$european run administrator "$commands"
        [[ ${output##*$'\n'} == *"$root/"* ]] || fail "the $kind did not name what it made"
        made+=("${output##*/}")
    done
    # The replaced data is listed as the restore's refusal says: the newest is the last that ls -d lists.
    if [ "$kind" = restore ]; then
        listed=$(ls -d "$root"/srv/jobcost-replaced-* | sed 's|.*/||')
    else
        listed=$(listed "$root" "${made[@]}")
    fi
    [ "$listed" = "$(printf '%s\n' "${made[@]}")" ] ||
        fail "across the hour repeated, what the $kind made is listed otherwise: $listed"
done

echo "=== Ctrl-C, Ctrl-\\ and a terminal that closes at each step of an upgrade, a first install, a backup, a restore, a"
echo "    live copy, the listing of the running programs and the making of the live copy's directory"
root=$scratch/ctrl-c
site=$root/srv/jobcost
opt=$root/opt
make_site "$site"
site_attributes=$(attributes "$site")
run administrator "$(site_paths "$root" "$back_up")"
backup=${output##*Backed up in }
add_client "$site" 0101 "Saved after the backup"
mkdir -p "$opt" && cp -rT "$bin" "$opt/jobcost"
for file in "$opt/jobcost"/*; do printf '\n' >>"$file"; done  # an older version
laid_out=$scratch/ctrl-c-laid-out
cp -a "$root" "$laid_out"
interrupting='sudo() { step "$@"; }'
# The disks as each case begins, and the commands, the sudo and the stepping commands of that case.
lay_out() {
    rm -rf "$root" && cp -a "$laid_out" "$root"
    SUDO=$interrupting
    case $1 in
        upgrade) commands=$(site_paths "$root" "$put_in_place") ;;
        "first install") rm -rf "$opt/jobcost" && commands=$(site_paths "$root" "$put_in_place") ;;
        backup) commands=$(site_paths "$root" "$back_up") ;;
        restore) commands=$(restore_from "$root" "$backup") ;;
        "live copy")
            SUDO= run administrator "$(make_live_directory "$root")" >/dev/null
            live_directory_made
            commands=$(copy_live "$root")
            SUDO="$own_rights; sqlite3() { step sqlite3 \"\$@\"; }; cp() { step cp \"\$@\"; }"
            ;;
        "running programs") commands=$(site_paths "$root" "$find_programs") ;;
        "live directory") commands=$(make_live_directory "$root") ;;
    esac
    before=$(fingerprint "$root")
}
# The install that stopped halfway completes when run again.
completes_when_run_again() {
    SUDO=$own_rights run administrator "$commands" >/dev/null
    [ "${output##*$'\n'}" = "Installed in $opt/jobcost" ] && diff -r "$bin" "$opt/jobcost" >/dev/null
}
# Whether the last line is true of the disks, and every directory that the case left is named in it, after the
# terminal sent what HOW says at step AT. Whatever it sends before the copy begins stops the commands, and once the
# moves have begun it stops nothing.
outcome_is_true() {
    local kind=$1 how=$2 at=$3 last=${output##*$'\n'} unchanged= done=
    case $kind:$last in
        *:"Installed in $opt/jobcost")
            done=1 && diff -r "$bin" "$opt/jobcost" >/dev/null && [ "$(ls "$opt")" = jobcost ] ;;
        backup:"Backed up in $root/backup/"*)
            local made=${last#Backed up in }
            done=1 && [ "$(contents "$made")" = "$(contents "$site")" ] && [ "$(stat -c %a "$made")" = 700 ] &&
                [ "$(ls "$root/backup")" = "$(printf '%s\n' "${backup##*/}" "${made##*/}" | LC_ALL=C sort)" ] ;;
        restore:"Restored; the data it replaced is in "*)
            local old=${last##* }
            done=1 && [ "$(contents "$site")" = "$(contents "$backup")" ] &&
                [ "$(attributes "$site")" = "$site_attributes" ] &&
                [ "$(fingerprint "$old")" = "$(fingerprint "$laid_out/srv/jobcost")" ] &&
                [ "$(ls "$root/srv")" = "$(printf '%s\n' jobcost "${old##*/}" | LC_ALL=C sort)" ] ;;
        "live copy:Copied into $to")
            done=1 && [ "$(ls "$to")" = "$(ls "$site")" ] && [ "$(clients "$to")" = "$(clients "$site")" ] ;;
        "live directory:to=$root/backup/jobcost-"*"-live-"*)
            done=1 && [ "$(stat -c '%a %g' "${last#to=}")" = "2770 $group" ] &&
                [ "$(ls "$root/backup" | grep -vxF "${last##*/}")" = "$(ls "$laid_out/backup")" ] ;;
        # Only a kill stops the moves halfway: whatever the terminal sends, the data directory is never missing.
        restore:"NOT RESTORED: the data is in "*", the backup's copy in "*". To finish the restore: "*)
            local old=${last#*data is in } new=${last#*backup\'s copy in }
            old=${old%%, the backup*} new=${new%%. To finish*}
            [ "$how" = killed ] && [ ! -e "$site" ] &&
                [ "$(fingerprint "$old")" = "$(fingerprint "$laid_out/srv/jobcost")" ] &&
                [ "$(contents "$new")" = "$(contents "$backup")" ] && [ "$(attributes "$new")" = "$site_attributes" ] ;;
        *:"NOT INSTALLED: all but the files mv named are in place; run this again to complete it." | \
            *:"NOT INSTALLED: the moves were stopped before their end; run this again to complete them.")
            [ "$how" = killed ] && completes_when_run_again ;;
        *:"NOT INSTALLED: $opt/jobcost is as it was." | backup:"NOT BACKED UP: the copy "*", and is removed." | \
            backup:"NOT BACKED UP: no directory for it could be made in $root/backup." | \
            restore:"NOT RESTORED: $site is as it was." | \
            "live copy:NOT COPIED: "*".  The copy stops here, and what it copied is removed." | \
            "running programs:NOT LISTED: which programs are running is not known." | \
            "live directory:NOT MADE: no directory for the copy is ready.")
            unchanged=1 ;;
        # What could not be removed is named, and is all that is left.
        *:"NOT INSTALLED: $opt/jobcost is as it was; the copy is left in "*": sudo rm -rf "* | \
            backup:"NOT BACKED UP: the copy "*"; what it copied is left in "*": sudo rm -rf "* | \
            restore:"NOT RESTORED: $site is as it was; the copy is left in "*": sudo rm -rf "*)
            [ -d "${last##* }" ] && rm -rf "${last##* }" && unchanged=1 ;;
        # The list of the running programs, none here, is whole only when it was not stopped.
        "running programs:") [ "$how" = never ] || [ "$how" = after ] || [ "$how" = killed ] ;;
        *) false ;;
    esac || return 1
    [[ $last != *"as said above"* ]] || [[ $output == *$'\n'* ]] || return 1
    [ -z "$unchanged" ] || [ "$(fingerprint "$root")" = "$before" ] || return 1
    case $how in
        during | command | after)
            { [ "$at" -ge "$copy_at" ] || [ -n "$unchanged" ]; } &&
                { [ "$moves_at" -eq 0 ] || [ "$at" -lt "$moves_at" ] || [ -n "$done" ]; } ;;
    esac
}
for kind in upgrade "first install" backup restore "live copy" "running programs" "live directory"; do
    who=administrator
    [ "$kind" != "live copy" ] || who=operator
    lay_out "$kind"
    INTERRUPT="0 never" run "$who" "$commands"
    copy_at=0 moves_at=0
    outcome_is_true "$kind" never 0 || fail "the $kind uninterrupted is not as it says"
    count=$(wc -l <"$steps")
    [ "$count" -gt 0 ] || fail "the $kind took no step that could be interrupted"
    # The steps that copy, and the one that then makes the moves, if any.
    copy_at=$(grep -nx -m 1 -e cp -e find -e sqlite3 "$steps" | cut -d: -f1) || copy_at=0
    [ "$copy_at" -eq 0 ] || moves_at=$(awk -v copy="$copy_at" 'NR > copy && $0 == "sh" { print NR; exit }' "$steps")
    moves_at=${moves_at:-0}
    hows=("during INT" "after INT" "command INT" "during QUIT" "command QUIT" "during HUP" "command TERM" refused
        killed)
    case $kind in
        "live copy") hows=("during INT" "after INT" "during QUIT" "during HUP") ;;  # an operator's, without sudo
        # A terminal that closes leaves nobody to be told the directory's name.
        "live directory") hows=("during INT" "after INT" "command INT" "during QUIT" "command QUIT" refused) ;;
    esac
    for how in "${hows[@]}"; do
        for ((step = 1; step <= count; step++)); do
            lay_out "$kind"
            INTERRUPT="$step $how" run "$who" "$commands" >/dev/null
            outcome_is_true "$kind" "${how%% *}" "$step" ||
                fail "the $kind, step $step of $count $how, is not as its last line says: ${output##*$'\n'}"
        done
    done
done
unset opt SUDO

echo "=== With the administrator's umask at 027: an install, a backup, a restore, a live copy and an upgrade"
UMASK=027
root=$scratch/umask
site=$root/srv/jobcost
mkdir -m 755 "$root" "$root/opt" "$root/srv"
(umask 027 && make_site "$site")
opt=$root/opt
run administrator "$(site_paths "$root" "$put_in_place")"
says "Installed in $opt/jobcost"
operator_can_use "$opt/jobcost" || fail "an operator cannot use an installation made with umask 027"
run administrator "$(site_paths "$root" "$back_up")"
says "Backed up in"
backup=${output##*Backed up in }
add_client "$site" 0101 "Saved after the backup"
run administrator "$(restore_from "$root" "$backup")"
says "Restored"
[ "$(contents "$site")" = "$(contents "$backup")" ] && [ "$(stat -c %a "$site")" = 2770 ] ||
    fail "the restore with umask 027 did not give the backup"
for backup_directory in made "left at 750 by an earlier backup"; do
    [ "$backup_directory" = made ] || chmod 750 "$root/backup"
    run administrator "$(make_live_directory "$root")"
    live_directory_made
    run operator "$(copy_live "$root")"
    says "Copied into $to"
done
rm -rf "$opt/jobcost"
(umask 027 && cp -rT "$bin" "$opt/jobcost")  # as an earlier version of the install line left it
run administrator "$(site_paths "$root" "$put_in_place")"
says "Installed in $opt/jobcost"
operator_can_use "$opt/jobcost" || fail "an operator cannot use an installation upgraded with umask 027"
unset UMASK opt

echo "=== A load file in UTF-8, then one with a character that code page 437 lacks"
root=$scratch/plain
site=$root/srv/jobcost
printf '0102Caf\xc3\xa9 Lumi\xc3\xa8re\n' >"$scratch/work/clients-utf8.txt"
run administrator "$(site_paths "$root" "$load")"
[ "$status" -eq 0 ] || fail "the load failed"
"$bin/jcdata" dump "$site" CLIENT | LC_ALL=C grep -q "^0102Caf"$'\x82'" Lumi"$'\x8a'"re  " ||
    fail "the client was not stored in code page 437"
printf '0103Caf\xc3\xa9 \xe2\x82\xac\n' >"$scratch/work/clients-utf8.txt"
printf '0104Loaded before\n' >"$scratch/work/clients.txt"  # as an administrator who follows the README has one
kept=$(fingerprint "$scratch/work")
run administrator "$(site_paths "$root" "$load")"
[ "$status" -ne 0 ] || fail "a load of a character that code page 437 lacks ended well"
[ "$(clients "$site")" = "0100 0102" ] || fail "a load of a character that code page 437 lacks loaded something"
[ "$(fingerprint "$scratch/work")" = "$kept" ] || fail "a conversion that stopped changed the administrator's files"
