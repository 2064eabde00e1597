#!/usr/bin/env bash
# End-to-end test of the change-gear window as a machinist uses it: a real X server, real key
# strokes and the clipboard, and a real print queue whose output is a PDF; then the window
# started on a lathe file, as a desktop starts it when the file is opened.
#
# Usage: window_e2e.sh CHANGEGEAR CHANGEGEAR_CLI [ARTIFACT_DIR]
#
# It starts its own Xvfb and its own cupsd (see e2e_servers.sh: private config, spool and socket,
# so that neither a running system cupsd nor an existing X display is touched or needed), drives
# the window with xdotool, and stops everything it started by process id, also on failure. It must run as root:
# the CUPS-PDF backend only runs as root and reads its per-queue settings from /etc/cups.
# Screenshots and the rendered print land in ARTIFACT_DIR (default: the current directory).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 CHANGEGEAR CHANGEGEAR_CLI [ARTIFACT_DIR]" >&2
    exit 2
fi
app=$(realpath "$1")
cli=$(realpath "$2")
artifacts=$(realpath -m "${3:-$PWD}")
mkdir -p "$artifacts"

readonly caption='ケルザ 換え歯車計算プロクラム '
# What the test types: a pitch that the design gears cannot cut within the tolerance, so the run
# goes through the new-gear passes, the longest and most event-heavy path of the window.
readonly pitch=31.7 tolerance=0.0005
# Places in the window's client area, in pixels at 96 dpi (design twips / 15).
readonly report_x=490 report_y=250 # inside the report box Text6 (304,32 377x441)
# The lathe the second start opens, and the pitch to cut it gives.
lathe_file=$(realpath "$(dirname "$0")/../../examples/gearbox-boxes.lathe")
readonly lathe_file lathe_pitch=1.5875

source "$(dirname "$0")/e2e_servers.sh"
require_tools Xvfb xdotool xclip cupsd lpadmin lpstat pdftoppm pdfinfo gs convert import realpath timeout
[[ -x $app ]] || fail "no window program at $app"
[[ -x $cli ]] || fail "no headless runner at $cli"
[[ -f $lathe_file ]] || fail "no example lathe at $lathe_file"

e2e_begin
start_xvfb 1024x768x24
start_cups_pdf

# ---------------------------------------------------------------------------------------------
step "computing the expected report with the headless runner"
timeout 60 "$cli" --set "Text3=$pitch" --set "Text4=$tolerance" >"$work/expected.txt" ||
    fail "changegear-cli failed"
# Both reports compared could be empty or both stuck in the first pass; make sure the case is
# the one that runs the new-gear passes to their end.
grep -q '新規歯車作成5例までです' "$work/expected.txt" ||
    fail "the runner's report for pitch $pitch does not end with the five-example message"

# Line ends aside: CR LF or LF or a paragraph separator (what a text widget may put on the
# clipboard), and line breaks at the very end.
normalise() {
    LC_ALL=C sed 's/\r$//; s/\xe2\x80\xa9/\n/g' | LC_ALL=C sed 's/\r$//' |
        awk '{ line[NR] = $0 } END { n = NR; while (n > 0 && line[n] == "") n--; for (i = 1; i <= n; i++) print line[i] }'
}
normalise <"$work/expected.txt" >"$work/expected.norm"

# ---------------------------------------------------------------------------------------------
# Starts the window with ARGS, finds it and gives it the keyboard focus; sets app_pid and wid.
start_window() {
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 "$app" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$app_pid" --name "$caption" | head -n 1) ||
        true
    [[ -n $wid ]] || fail "no visible window of the program appeared within 30 s"
    name=$(xdotool getwindowname "$wid")
    [[ $name == "$caption" ]] || fail "window caption is '$name', expected '$caption'"
    # No window manager runs here to give the new window the keyboard focus; do what one would do.
    timeout 10 xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
    xdotool mousemove --window "$wid" 10 470
}

clipboard() { timeout 5 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null; }

# The focus starts in the pitch box holding its start-up value: copying the focused box proves
# both and also tells when the window has finished starting.
copy_focused_box_is() {
    xdotool key --clearmodifiers ctrl+a ctrl+c
    [[ $(clipboard) == "$1" ]]
}

step "starting the window"
start_window
wait_for 20 copy_focused_box_is 27 || fail "the focused box at start-up does not hold 27: '$(clipboard)'"

step "typing pitch $pitch and tolerance $tolerance, then Alt+C"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "$pitch"
xdotool key --clearmodifiers Tab ctrl+a
xdotool type --delay 30 "$tolerance"
xdotool key --clearmodifiers alt+c

# The run yields to the window once per pass, so a copy taken during the run shows a report that
# is still growing; the final report is the first copy that equals the runner's (EXPECTED).
copy_report() {
    xdotool mousemove --window "$wid" "$report_x" "$report_y" click 1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    clipboard | normalise >"$work/report.norm" || true
    cmp -s "$work/report.norm" "$1"
}
report_matches() {
    step "waiting for the report to match the headless runner"
    if ! wait_for 90 copy_report "$1"; then
        echo "report in the window (<) against the runner (>):" >&2
        diff "$work/report.norm" "$1" | head -n 40 >&2 || true
        fail "the window's report never matched the runner's within 90 s"
    fi
    echo "report matches ($(wc -l <"$1") lines)"
}
report_matches "$work/expected.norm"

# A plain click drops the selection, so that the screenshot shows the report as a user sees it;
# the pause keeps it from making a double click with the last one.
sleep 1
xdotool mousemove --window "$wid" "$report_x" "$report_y" click 1
sleep 0.5
timeout 20 import -window "$wid" "$artifacts/e2e-window.png" || fail "cannot take a screenshot of the window"

# ---------------------------------------------------------------------------------------------
# Pixels whose colour lies near COLOUR: prints "COUNT WxH+X+Y" with the bounding box of them.
colour_pixels() {
    timeout 60 convert "$1" -alpha off -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)] %@\n' info:
}
# The light yellow boxes of the gear and pitch grids, on screen, are the reference for the print.
read -r screen_yellow screen_box < <(colour_pixels "$artifacts/e2e-window.png" '#FFFFC0')
echo "screenshot: $screen_yellow yellow pixels in $screen_box"
((screen_yellow > 10000)) || fail "the screenshot shows hardly any yellow box ($screen_yellow pixels)"

step "Alt+P: printing to the default printer"
xdotool key --clearmodifiers alt+p
wait_for_one_pdf
pages=$(pdfinfo "${pdfs[0]}" | awk '/^Pages:/ { print $2 }')
((pages == 1)) || fail "the print has $pages pages, expected 1"
timeout 60 pdftoppm -r 100 -png -singlefile "${pdfs[0]}" "$artifacts/e2e-print" || fail "pdftoppm failed"

# The print is the picture of the window: its yellow boxes are there, in the same arrangement
# (the same shape of their bounding box, the same share of it filled) at whatever scale.
read -r print_yellow print_box < <(colour_pixels "$artifacts/e2e-print.png" '#FFFFC0')
read -r print_cyan _ < <(colour_pixels "$artifacts/e2e-print.png" '#C0FFFF')
echo "print: $print_yellow yellow pixels in $print_box, $print_cyan cyan pixels"
((print_yellow > 2000)) || fail "the print shows no yellow boxes ($print_yellow pixels)"
((print_cyan > 200)) || fail "the print shows no cyan boxes ($print_cyan pixels)"
awk -v s="$screen_box" -v p="$print_box" -v sy="$screen_yellow" -v py="$print_yellow" '
    BEGIN {
        split(s, a, /[x+]/); split(p, b, /[x+]/)
        shape = (b[1] / b[2]) / (a[1] / a[2])
        fill = (py / (b[1] * b[2])) / (sy / (a[1] * a[2]))
        printf "shape ratio %.3f, fill ratio %.3f\n", shape, fill
        exit !(shape > 0.95 && shape < 1.05 && fill > 0.8 && fill < 1.25)
    }' || fail "the yellow boxes of the print are not arranged as on the screen"

# ---------------------------------------------------------------------------------------------
quit_window() {
    step "Alt+Q: quitting"
    xdotool key --clearmodifiers alt+q
    app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
    wait_for 5 app_ended || fail "the program still runs 5 s after Alt+Q"
    app_status=0
    wait "$app_pid" || app_status=$?
    app_pid=''
    ((app_status < 128)) || fail "the program died of signal $((app_status - 128)) on Alt+Q"
}
quit_window

# ---------------------------------------------------------------------------------------------
step "starting the window on $(basename "$lathe_file")"
timeout 60 "$cli" --lathe "$lathe_file" | normalise >"$work/expected-lathe.norm" ||
    fail "changegear-cli --lathe failed"
start_window "$lathe_file"
wait_for 20 copy_focused_box_is "$lathe_pitch" ||
    fail "the focused box at start-up does not hold the lathe's $lathe_pitch: '$(clipboard)'"
xdotool key --clearmodifiers alt+c
report_matches "$work/expected-lathe.norm"
timeout 20 import -window "$wid" "$artifacts/e2e-lathe-window.png" || fail "cannot take a screenshot of the window"
quit_window

echo "e2e.window: passed"
