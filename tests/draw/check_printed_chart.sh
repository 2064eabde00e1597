#!/bin/sh
# Prints a chart as PDF and SVG and checks them as a reader would: pdftotext finds the title and,
# for every row of the same chart's JSON, a line with its designation and then its gears A to D in
# order (the idler, E and F go on the row's lower line); xmllint accepts the SVG and rsvg-convert renders it; the files were written whole, with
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
jq -r '.rows[] | (.train // {}) as $t | [.designation] + (if $t.gears == null then []
        elif $t.shape == "simple" then [$t.gears[0], $t.gears[2]]
        elif $t.shape == "idler_compound" then [$t.gears[0]] + $t.gears[2:5]
        elif $t.shape == "compound_idler" then $t.gears[0:3] + [$t.gears[4]]
        else $t.gears[0:4] end) | join("\t")' "$dir/chart.json" >"$dir/rows.tsv"
tab=$(printf '\t')
while IFS="$tab" read -r name gears; do
    # pdftotext may drop a narrow space inside a designation ("G 1" reads "G1").
    pattern=$(printf '%s' "$name" | sed 's/[].[^$*+?(){}|\/]/\\&/g; s/ / ?/g')
    if [ -n "$gears" ]; then
        pattern="$pattern +[0-9.]+ +$(printf '%s' "$gears" | sed "s/$tab/ +/g")( |\$)"
    fi
    grep -Eq "^ *$pattern" "$dir/chart.txt" || fail "no line for row: $name $gears"
    rows=$((rows + 1))
done <"$dir/rows.tsv"
[ "$rows" -gt 100 ] || fail "only $rows rows"

xmllint --noout "$dir/chart.svg" || fail "xmllint rejects the SVG"
rsvg-convert -o "$dir/chart.png" "$dir/chart.svg" || fail "rsvg-convert cannot render the SVG"
[ -s "$dir/chart.png" ] || fail "empty rendering"
