#!/bin/sh
# Renders each manual page with groff's warnings on and fails on any warning; checks that the
# NAME section reads as a whatis line (what apropos and lexgrog take from it).
#
#   check_man.sh PAGE...
set -u
failed=0
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then
        echo "$page: groff warns:" >&2
        echo "$warnings" >&2
        failed=1
    fi
    if ! lexgrog "$page" >/dev/null; then
        echo "$page: no NAME line for whatis" >&2
        failed=1
    fi
done
exit $failed
