#!/bin/sh
# Runs `changegear-cli draw` once and checks the drawing as a reader of it would: an SVG is
# well-formed XML (xmllint) that renders (rsvg-convert), with red strokes exactly when the train
# fails a check and the amber ring of a new gear exactly when it needs one; a PDF is one page
# (pdfinfo) whose text (pdftotext) matches a pattern.
#
#   check_drawing.sh CLI svg red|no-red[,new] ARGS...
#   check_drawing.sh CLI pdf REGEX ARGS...
set -u
cli=$1 format=$2 expect=$3
shift 3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

drawing=$work/drawing.$format
"$cli" draw --format "$format" --output "$drawing" "$@" 2>"$work/err" ||
    fail "draw failed ($?): $(cat "$work/err")"
if [ "$format" = svg ]; then
    xmllint --noout "$drawing" || fail "the SVG is not well-formed"
    rsvg-convert "$drawing" -o "$work/drawing.png" || fail "rsvg-convert cannot render the SVG"
    [ -s "$work/drawing.png" ] || fail "the SVG renders to nothing"
    # Pitch and tip circles of four gears at least, drawn as paths.
    paths=$(xmllint --xpath 'count(//*[local-name()="path"])' "$drawing")
    [ "$paths" -ge 8 ] || fail "only $paths paths in the drawing"
    # The red of failed checks, as cairo writes it into the style attributes.
    red=$(grep -c 'stroke:rgb(80%,8%,8%)' "$drawing")
    case ${expect%,new} in
    red) [ "$red" -gt 0 ] || fail "no red stroke in the drawing of a train that does not fit" ;;
    no-red) [ "$red" -eq 0 ] || fail "$red red strokes in the drawing of a train that fits" ;;
    *) fail "unknown expectation $expect" ;;
    esac
    # The amber ring behind a new gear's pitch circle.
    rings=$(xmllint --xpath \
        'count(//*[local-name()="path"][contains(@style,"stroke:rgb(100%,78%,25%)")])' "$drawing")
    case $expect in
    *,new) [ "$rings" -gt 0 ] || fail "no gear marked new in the drawing of a train that needs one" ;;
    *) [ "$rings" -eq 0 ] || fail "$rings gears marked new in the drawing of a train of gears on hand" ;;
    esac
else
    pages=$(pdfinfo "$drawing" | awk '/^Pages:/ { print $2 }')
    [ "$pages" = 1 ] || fail "the PDF has $pages pages"
    pdftotext "$drawing" "$work/text" || fail "pdftotext cannot read the PDF"
    tr '\n' ' ' <"$work/text" | grep -Eq "$expect" ||
        fail "the PDF's text does not match \"$expect\": $(cat "$work/text")"
fi
