#!/bin/sh
# Builds a MIME database from the lathe file's type alone, as a desktop would from
# share/mime/packages, and checks that *.lathe maps to the type that the desktop file opens.
#
#   check_mime.sh MIME_XML DESKTOP_FILE
set -eu
package=$1 desktop=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

type=application/x-changegear-lathe
xmllint --noout "$package" || fail "$package is not well-formed XML"
mkdir -p "$work/mime/packages"
cp "$package" "$work/mime/packages/"
XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" update-mime-database "$work/mime" >"$work/update.log" 2>&1 ||
    fail "update-mime-database: $(cat "$work/update.log")"
# It only warns about a package it cannot use; a warning is a fault here. (The data dirs above
# keep it from warning that the database is outside the search path.)
[ ! -s "$work/update.log" ] || fail "update-mime-database warns: $(cat "$work/update.log")"
grep -qxF "50:$type:*.lathe" "$work/mime/globs2" || fail "*.lathe is not $type: $(cat "$work/mime/globs2")"
grep -qxF "$type text/plain" "$work/mime/subclasses" || fail "$type is not a kind of text/plain"
grep -qxF "MimeType=$type;" "$desktop" || fail "the desktop file does not open $type"
grep -q '^Exec=changegear %f$' "$desktop" || fail "the desktop file passes no file to the window"
