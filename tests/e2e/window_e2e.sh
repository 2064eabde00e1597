#!/usr/bin/env bash
# End-to-end test of the change-gear window as a machinist uses it: a real X server, real key
# strokes and the clipboard, and a real print queue whose output is a PDF; then the window
# started on a lathe file, as a desktop starts it when the file is opened.
#
# Usage: window_e2e.sh CHANGEGEAR CHANGEGEAR_CLI [ARTIFACT_DIR]
#
# It starts its own Xvfb and its own cupsd (private config, spool and socket, so that neither a
# running system cupsd nor an existing X display is touched or needed), drives the window with
# xdotool, and stops everything it started by process id, also on failure. It must run as root:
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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "--- $(date +%T) $*"; }

# Polls a command every 0.2 s until it succeeds or SECONDS_ have passed; gives its status.
wait_for() {
    local seconds_=$1
    shift
    local deadline=$((SECONDS + seconds_))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# A missing tool is a broken machine, not a reason to skip: CI installs all of them.
for tool in Xvfb xdotool xclip cupsd lpadmin lpstat pdftoppm pdfinfo gs convert import realpath timeout; do
    command -v "$tool" >/dev/null || fail "required tool '$tool' is not installed"
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || fail "the CUPS-PDF backend is not installed (printer-driver-cups-pdf)"
[[ $EUID -eq 0 ]] || fail "must run as root (the CUPS-PDF backend runs only as root)"
[[ -x $app ]] || fail "no window program at $app"
[[ -x $cli ]] || fail "no headless runner at $cli"
[[ -f $lathe_file ]] || fail "no example lathe at $lathe_file"

# Only the X server started below counts; an inherited display must not be touched.
unset DISPLAY
rm -f "$artifacts"/e2e-*

work=$(mktemp -d /tmp/changegear-e2e.XXXXXX)
# cupsd runs its filters as user lp, which must reach the spool inside.
chmod 755 "$work"
# CUPS-PDF takes the part of the device URI after "cups-pdf:/" as the name of its settings file
# in /etc/cups; a name of our own keeps the system queue's settings untouched.
instance="changegear-e2e-$$"
pdf_conf="/etc/cups/cups-pdf-$instance.conf"

xvfb_pid='' cupsd_pid='' app_pid=''

# Ends one started process by id: TERM, then KILL if it lingers.
stop_pid() {
    local pid=$1 i
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    set +e
    if ((status != 0)); then
        # What the screen showed when it went wrong is the best clue to a window fault.
        if [[ -n $xvfb_pid && -n ${DISPLAY:-} ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
            timeout 10 import -display "$DISPLAY" -window root "$artifacts/e2e-failure.png" 2>/dev/null || true
        fi
        for log in "$work/app.log" "$work/xvfb.log" "$work/cups/log/error_log"; do
            if [[ -s $log ]]; then
                echo "=== last lines of $(basename "$log") ===" >&2
                tail -n 40 "$log" >&2
            fi
        done
        cp -f "$work/app.log" "$artifacts/e2e-app.log" 2>/dev/null || true
        cp -f "$work/cups/log/error_log" "$artifacts/e2e-cups-error_log" 2>/dev/null || true
    fi
    stop_pid "$app_pid"
    stop_pid "$cupsd_pid"
    stop_pid "$xvfb_pid"
    rm -f "$pdf_conf"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---------------------------------------------------------------------------------------------
step "starting Xvfb"
# -displayfd lets the server pick a free display number itself, so no race with other servers.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
DISPLAY=":$(tr -dc '0-9' <"$work/display")"
export DISPLAY
wait_for 10 xdotool getmouselocation >/dev/null 2>&1 || fail "cannot reach the X server at $DISPLAY"
echo "X display $DISPLAY"

# ---------------------------------------------------------------------------------------------
step "starting a private cupsd with a CUPS-PDF queue"
mkdir -p "$work"/cups/{etc,spool/tmp,cache,state,log,client} "$work/pdf" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/cups/cups-files.conf" <<EOF
ServerRoot $work/cups/etc
RequestRoot $work/cups/spool
TempDir $work/cups/spool/tmp
CacheDir $work/cups/cache
StateDir $work/cups/state
AccessLog $work/cups/log/access_log
ErrorLog $work/cups/log/error_log
PageLog $work/cups/log/page_log
FileDevice No
# Not the system's /run/cups/printcap.
Printcap $work/cups/printcap
EOF
# Only a Unix socket of its own: no TCP port that a system cupsd might hold already.
cat >"$work/cups/cupsd.conf" <<EOF
Listen $work/cups/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$pdf_conf" <<EOF
Out $work/pdf
AnonDirName $work/pdf
Spool $work/cups/pdf-spool
Log $work/cups/log
Grp lpadmin
EOF
cupsd -f -c "$work/cups/cupsd.conf" -s "$work/cups/cups-files.conf" >"$work/cups/log/stdout" 2>&1 &
cupsd_pid=$!

# Every CUPS client of this test, the window included, talks to the private server only and reads
# no lpoptions or client.conf of the machine or of a user (they could name another default).
export CUPS_SERVER="$work/cups/cups.sock" CUPS_SERVERROOT="$work/cups/client"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset PRINTER LPDEST
# lpstat -r exits 0 also when nothing listens yet: only its words tell.
cupsd_ready() { [[ $(timeout 5 lpstat -r 2>/dev/null) == "scheduler is running" ]]; }
wait_for 20 cupsd_ready || fail "cupsd did not start"
timeout 60 lpadmin -p PDF -E -v "cups-pdf:/$instance" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>"$work/lpadmin.err" ||
    fail "cannot create the CUPS-PDF queue: $(cat "$work/lpadmin.err")"
timeout 20 lpadmin -d PDF || fail "cannot make the PDF queue the default"
[[ $(timeout 10 lpstat -d) == *": PDF" ]] || fail "PDF is not the default printer: $(lpstat -d)"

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
pdf_done() {
    local pdfs=("$work"/pdf/*.pdf)
    [[ -s ${pdfs[0]} ]] || return 1
    # The file grows while Ghostscript writes it; the job is complete only when it is closed.
    [[ -z $(timeout 5 lpstat -o 2>/dev/null) ]] || return 1
    timeout 10 pdfinfo "${pdfs[0]}" >/dev/null 2>&1
}
wait_for 120 pdf_done || fail "no PDF from the print queue within 120 s (jobs: $(lpstat -W all -o 2>&1))"
pdfs=("$work"/pdf/*.pdf)
((${#pdfs[@]} == 1)) || fail "one Alt+P printed ${#pdfs[@]} documents"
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
