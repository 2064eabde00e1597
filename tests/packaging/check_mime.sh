#!/bin/sh
# Builds a MIME database from the lathe file's type alone, as a desktop would from
# share/mime/packages, and checks that *.lathe maps to the type that both windows' desktop files
# open; then builds the handlers' cache from the two desktop files, as the desktop's package
# trigger does, and checks that the calculator stays the default handler and the chart window
# is the second.
#
#   check_mime.sh MIME_XML DESKTOP_FILE CHART_DESKTOP_FILE
set -eu
package=$1 desktop=$2 chart_desktop=$3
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
for file in "$desktop" "$chart_desktop"; do
    grep -qxF "MimeType=$type;" "$file" || fail "$file does not open $type"
done
grep -q '^Exec=changegear %f$' "$desktop" || fail "the desktop file passes no file to the window"
grep -q '^Exec=changegear-chart %f$' "$chart_desktop" ||
    fail "the chart window's desktop file passes no file to it"

# Without a user's choice, desktops built on GLib take the first handler that mimeinfo.cache
# lists, and KDE the one of highest InitialPreference (1 when unset).
mkdir -p "$work/applications"
cp "$desktop" "$chart_desktop" "$work/applications/"
update-desktop-database "$work/applications" >"$work/update.log" 2>&1 ||
    fail "update-desktop-database: $(cat "$work/update.log")"
handlers=$(sed -n "s|^$type=||p" "$work/applications/mimeinfo.cache")
[ "$handlers" = "$(basename "$desktop");$(basename "$chart_desktop");" ] ||
    fail "handlers of $type are not the calculator, then the chart window: $handlers"
preference() { sed -n 's/^InitialPreference=//p' "$1" | grep . || echo 1; }
[ "$(preference "$desktop")" -gt "$(preference "$chart_desktop")" ] ||
    fail "the calculator's InitialPreference is not above the chart window's"
