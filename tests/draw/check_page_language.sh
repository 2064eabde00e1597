#!/bin/sh
# Prints a chart or draws a train as PDF under the locale LOCALE and reads the page back as a
# reader would (pdftotext): its headings, as the extended regex HEADINGS, are there, and nothing
# of the other language is. FOREIGN is "cjk" for any Japanese character (kana, kanji, full-width
# forms), or an extended regex of English words that a Japanese page must not hold. Exits 77
# (skipped) when LOCALE, other than C, is not installed: tools/test.sh generates it.
#
#   check_page_language.sh CLI LOCALE HEADINGS FOREIGN chart|draw ARGS...
set -eu
cli=$1 locale=$2 headings=$3 foreign=$4
shift 4
if [ "$locale" != C ]; then
    wanted=$(printf '%s' "$locale" | sed 's/\.UTF-8$/.utf8/')
    locale -a 2>/dev/null | grep -qix "$wanted" || { echo "locale $locale not installed"; exit 77; }
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "$locale: $*" >&2
    exit 1
}

LC_ALL=$locale "$cli" "$@" --format pdf --output "$dir/page.pdf" ||
    fail "$1 failed ($?)"
pdftotext "$dir/page.pdf" "$dir/page.txt"
tr '\n' ' ' <"$dir/page.txt" >"$dir/line.txt"
grep -Eq "$headings" "$dir/line.txt" || fail "no \"$headings\" in: $(cat "$dir/page.txt")"
if [ "$foreign" = cjk ]; then
    # UTF-8 lead bytes of U+3000 to U+9FFF, and U+FF00 to U+FFEF.
    cjk=$(printf '[\343-\351]|\357[\274-\277]')
    if LC_ALL=C grep -En "$cjk" "$dir/page.txt" >"$dir/found"; then
        fail "Japanese on the English page: $(head -n 5 "$dir/found")"
    fi
elif grep -Eo "$foreign" "$dir/line.txt" >"$dir/found"; then
    fail "English on the Japanese page: $(sort -u "$dir/found" | tr '\n' ' ')"
fi
exit 0
