#!/bin/sh
# What is no file a person wrote, named as a lathe or form file: a FIFO, a device behind a
# symbolic link, a 17 MB file and a folder. Each run ends at once (timeout 5 stops a hanging one)
# with exit status 64 and one line naming the file and why.
#
#   check_unreadable_files.sh CLI
set -u
cli=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/fifo.lathe" &&
    ln -s /dev/zero "$dir/zero.lathe" &&
    truncate -s 17M "$dir/large.lathe" &&
    mkdir "$dir/folder.lathe" || exit 1

failures=0
# check FILE REASON COMMAND... : the runner run as COMMAND FILE.
check() {
    file=$1 reason=$2
    shift 2
    case $1 in chart) program="changegear-cli chart" ;; *) program=changegear-cli ;; esac
    expected="$program: cannot read \"$dir/$file\": $reason"
    timeout 5 "$cli" "$@" "$dir/$file" >"$dir/out" 2>"$dir/err"
    status=$?
    if [ "$status" -ne 64 ] || [ -s "$dir/out" ] || [ "$(cat "$dir/err")" != "$expected" ] ||
        [ "$(wc -l <"$dir/err")" -ne 1 ]; then
        echo "$* $file: exit status $status (64 expected), standard error:" >&2
        cat "$dir/err" >&2
        echo "expected: $expected" >&2
        failures=$((failures + 1))
    fi
}
for command in "chart all --lathe" "chart all --form" "--lathe" "--form"; do
    # The command is split into words on purpose.
    # shellcheck disable=SC2086
    {
        check fifo.lathe "it is a FIFO, not a file" $command
        check zero.lathe "it is a device, not a file" $command
        check large.lathe "it is larger than 16 MiB, too large for a lathe or form file" $command
        check folder.lathe "it is a folder, not a file" $command
    }
done
[ "$failures" -eq 0 ]
