#!/bin/sh
# Prints a chart of a lathe with a geometry as PDF and checks, as a reader of it would
# (pdftotext), that it sets the banjo of the same rows to the same figures as the text chart,
# in the same order, the first row's setting on the line under it.
#
#   check_printed_banjo.sh CLI FIRST_ROW [CHART ARGS...]
set -eu
cli=$1 first=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

"$cli" chart "$@" >"$dir/chart.txt"
"$cli" chart "$@" --format pdf --output "$dir/chart.pdf"
pdftotext -layout "$dir/chart.pdf" "$dir/printed.txt"

# "57.6 at 6.25 deg" in the text chart, "中間軸を親ねじから 57.6 mm、スタッドから 6.25°" printed.
grep -Eo '[0-9.]+ at [0-9.]+ deg' "$dir/chart.txt" | sed 's/ at / /; s/ deg$//' >"$dir/text"
grep -Eo '親ねじから [0-9.]+ (mm|in)、スタッドから [0-9.]+°' "$dir/printed.txt" |
    sed -E 's/^親ねじから ([0-9.]+) (mm|in)、スタッドから ([0-9.]+)°$/\1 \3/' >"$dir/printed"
[ -s "$dir/text" ] || fail "the text chart sets no banjo"
diff "$dir/text" "$dir/printed" >&2 || fail "the printed banjo settings differ from the text chart's"

read -r c2 angle <"$dir/printed"
grep -A1 -E "^ *$first " "$dir/printed.txt" | tail -n 1 |
    grep -Eq "^ *バンジョー: 中間軸を親ねじから $c2 (mm|in)、スタッドから $angle°" ||
    fail "no banjo setting $c2 $angle under row $first"
