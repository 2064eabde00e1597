#!/bin/sh
# Checks that one row of a chart gives the same notes, in the same order, in every format: the
# text line ends with them, JSON's and CSV's "notes" hold them, and the PDF's row (read back by
# pdftotext) ends with their printed labels, on its own line or, when they are too long for their
# column, on the lower line under it.
#
#   check_row_notes.sh CLI ROW NOTES PRINTED_NOTES [CHART ARGS...]
set -eu
cli=$1 row=$2 notes=$3 printed=$4
shift 4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "$row: $*" >&2
    exit 1
}
quoted() { printf '%s' "$1" | sed 's/[].[^$*+?(){}|\/]/\\&/g'; }

"$cli" chart "$@" >"$dir/chart.txt"
grep -Eq "^  $(quoted "$row") .*  $(quoted "$notes")\$" "$dir/chart.txt" ||
    fail "text: no line ending with \"$notes\""
"$cli" chart "$@" --format json |
    jq -e --arg row "$row" --arg notes "$notes" \
        '[.rows[] | select(.designation == $row) | .notes == $notes] | all' >/dev/null ||
    fail "JSON: notes are not \"$notes\""
"$cli" chart "$@" --format csv | tr -d '\r' >"$dir/chart.csv"
grep -Eq "^[^,]*,$(quoted "$row"),.*,\"?$(quoted "$notes")\"?," "$dir/chart.csv" ||
    fail "CSV: no row with notes \"$notes\""
"$cli" chart "$@" --format pdf --output "$dir/chart.pdf"
pdftotext -layout "$dir/chart.pdf" "$dir/printed.txt"
grep -A1 -E "^ *$(quoted "$row") " "$dir/printed.txt" >"$dir/row.txt" ||
    fail "PDF: no line for the row"
{ head -n 1 "$dir/row.txt" | grep -Eq " $(quoted "$printed") *\$" ||
    sed -n 2p "$dir/row.txt" | grep -Eq "^ +(.* )?$(quoted "$printed") *\$"; } ||
    fail "PDF: the row does not end with \"$printed\": $(cat "$dir/row.txt")"
