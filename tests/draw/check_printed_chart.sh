#!/bin/sh
# Prints a chart as PDF and SVG and checks them as a reader would: pdftotext finds the title and,
# for every row of the same chart's JSON, a line with its designation and then its four gears in
# order; xmllint accepts the SVG and rsvg-convert renders it; the files were written whole, with
# nothing left beside them.
#
#   check_printed_chart.sh CLI [CHART ARGS...]
set -eu
cli=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

"$cli" chart "$@" --format json >"$dir/chart.json"
"$cli" chart "$@" --format pdf --output "$dir/chart.pdf" --title "試験用 換え歯車表"
"$cli" chart "$@" --format svg --output "$dir/chart.svg"
[ "$(ls -A "$dir" | wc -l)" -eq 3 ] || fail "files left beside the output: $(ls -A "$dir")"

pdftotext -layout "$dir/chart.pdf" "$dir/chart.txt"
grep -q "試験用 換え歯車表" "$dir/chart.txt" || fail "no title in the PDF"
rows=0
jq -r '.rows[] | [.designation, (.train // {} | .spindle_text, .driven_gear, .driver_gear,
        .lead_screw_gear)] | map(tostring) | join("\t")' "$dir/chart.json" >"$dir/rows.tsv"
tab=$(printf '\t')
while IFS="$tab" read -r name spindle driven driver leadscrew; do
    # pdftotext may drop a narrow space inside a designation ("G 1" reads "G1").
    pattern=$(printf '%s' "$name" | sed 's/[].[^$*+?(){}|\/]/\\&/g; s/ / ?/g')
    if [ -n "$spindle" ] && [ "$spindle" != "null" ]; then
        pattern="$pattern +[0-9.]+ +$spindle +$driven +$driver +$leadscrew( |\$)"
    fi
    grep -Eq "^ *$pattern" "$dir/chart.txt" || fail "no line for row: $name $spindle $driven $driver $leadscrew"
    rows=$((rows + 1))
done <"$dir/rows.tsv"
[ "$rows" -gt 100 ] || fail "only $rows rows"

xmllint --noout "$dir/chart.svg" || fail "xmllint rejects the SVG"
rsvg-convert -o "$dir/chart.png" "$dir/chart.svg" || fail "rsvg-convert cannot render the SVG"
[ -s "$dir/chart.png" ] || fail "empty rendering"
