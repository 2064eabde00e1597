#!/usr/bin/env bash
# End-to-end test of the chart window as a machinist uses it: started on a lathe file as a desktop
# starts it, a row chosen by keyboard in a real X server, the chart printed through the system
# print dialog to a real print queue whose output is a PDF, and a save over a file that another
# program changed meanwhile.
#
# Usage: chart_window_e2e.sh CHANGEGEAR_CHART CHANGEGEAR_CLI [ARTIFACT_DIR]
#
# Its own Xvfb and cupsd (see e2e_servers.sh); it must run as root, for the CUPS-PDF backend.
# Screenshots and the printed chart's text land in ARTIFACT_DIR (default: the current directory).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 CHANGEGEAR_CHART CHANGEGEAR_CLI [ARTIFACT_DIR]" >&2
    exit 2
fi
app=$(realpath "$1")
cli=$(realpath "$2")
artifacts=$(realpath -m "${3:-$PWD}")
lathe_file=$(realpath "$(dirname "$0")/../../examples/gearbox.lathe")
# The row the test chooses, and its series, whose every row the print must show as the runner has
# it.
readonly lathe_file designation=M10 series=metric-coarse
readonly caption_start='換え歯車表 — '

source "$(dirname "$0")/e2e_servers.sh"
require_tools Xvfb xdotool xclip cupsd lpadmin lpstat pdftotext pdfinfo jq import realpath timeout
[[ -x $app ]] || fail "no chart window program at $app"
[[ -x $cli ]] || fail "no headless runner at $cli"
[[ -f $lathe_file ]] || fail "no example lathe at $lathe_file"

e2e_begin
start_xvfb 1280x1024x24
start_cups_pdf
# The queue turns the PDF into PostScript for CUPS-PDF, which distils it back. Its default
# renderer, Ghostscript, sends the chart's pages on as pictures; poppler's keeps their text, which
# the test reads back.
timeout 20 lpadmin -p PDF -o pdftops-renderer-default=pdftops || fail "cannot set the queue's renderer"

# ---------------------------------------------------------------------------------------------
step "reading the expected rows from the headless runner"
# The runner under the window's locale, so that its printed chart speaks the same language.
runner() { LC_ALL=ja_JP.UTF-8 timeout 120 "$cli" "$@"; }
runner chart "$series" --lathe "$lathe_file" --format json >"$work/expected.json" ||
    fail "changegear-cli chart failed"
# One line per row: its designation, then its gears A to D as the page gives them (the idler, E
# and F go on the row's lower line; the last in parentheses when it is the lathe's own fixed
# gear) or, for a row the lathe cuts as it stands, the setting.
jq -r '.rows[] | [.designation] + (if .train then .train as $t
        | (if $t.shape == "simple" then [$t.gears[0], $t.gears[2]]
           elif $t.shape == "idler_compound" then [$t.gears[0]] + $t.gears[2:5]
           elif $t.shape == "compound_idler" then $t.gears[0:3] + [$t.gears[4]]
           else $t.gears[0:4] end)
        | if $t.fixed and $t.shape != "double_compound" then .[:-1] + ["(\(.[-1]))"] else . end
    elif .setting_as_it_stands then [.setting_as_it_stands] else [] end) | map(tostring) | join(" ")' \
    "$work/expected.json" >"$work/expected-rows"
grep -q "^$designation " "$work/expected-rows" || fail "the runner's $series chart has no $designation row"
echo "$designation as the runner charts it: $(grep "^$designation " "$work/expected-rows")"

# ---------------------------------------------------------------------------------------------
step "starting the chart window on a copy of $(basename "$lathe_file")"
# A copy, which the window saves and another program changes.
edited_file="$work/$(basename "$lathe_file")"
cp "$lathe_file" "$edited_file"
# Under a Japanese locale: the window's own language and its printed chart's.
LC_ALL=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 "$app" "$edited_file" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$app_pid" --name "^$caption_start" |
    head -n 1) || true
[[ -n $wid ]] || fail "no visible window of the program appeared within 30 s"
echo "window: $(xdotool getwindowname "$wid")"
# No window manager runs here to give the new window the keyboard focus; do what one would do.
timeout 10 xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

clipboard() { timeout 5 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null; }

# Alt+V focuses the table (its label's access key); typing a designation selects its row, and
# Ctrl+C copies the selected rows as CSV: the copy tells which row is chosen, and that the chart
# is there at all.
choose_row() {
    xdotool key --clearmodifiers alt+v
    sleep 0.3
    xdotool type --delay 80 "$designation"
    sleep 0.3
    xdotool key --clearmodifiers ctrl+c
    clipboard | tr -d '\r' >"$work/copied.csv" || return 1
    [[ $(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "designation") column = i }
            NR == 2 && column { print $column }' "$work/copied.csv") == "$designation" ]]
}
step "choosing the $designation row by keyboard"
wait_for 30 choose_row || fail "the table did not select $designation; copied: $(head -c 400 "$work/copied.csv")"
timeout 20 import -window "$wid" "$artifacts/e2e-chart-window.png" || fail "cannot take a screenshot of the window"

# ---------------------------------------------------------------------------------------------
step "Ctrl+P, and Return for the print dialog's default printer"
xdotool key --clearmodifiers ctrl+p
# The dialog is a second window of the program's; Return accepts it once it has the focus.
find_dialog() {
    dialog=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '.' 2>/dev/null | grep -vx "$wid" |
        head -n 1)
    [[ -n $dialog ]]
}
wait_for 30 find_dialog || fail "no print dialog appeared within 30 s"
echo "dialog: $(xdotool getwindowname "$dialog")"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "cannot focus the print dialog"
sleep 0.5
timeout 20 import -window "$dialog" "$artifacts/e2e-chart-print-dialog.png" || true
xdotool key --clearmodifiers Return
wait_for_one_pdf

# ---------------------------------------------------------------------------------------------
step "reading the printed chart"
cp "${pdfs[0]}" "$artifacts/e2e-chart-print.pdf"
timeout 60 pdftotext -layout "${pdfs[0]}" "$artifacts/e2e-chart-print.txt" || fail "pdftotext failed"
pages=$(pdfinfo "${pdfs[0]}" | awk '/^Pages:/ { print $2 }')
expected_pages=$(runner chart all --lathe "$lathe_file" --format pdf | pdfinfo - | awk '/^Pages:/ { print $2 }')
((pages == expected_pages)) || fail "the print has $pages pages, the runner's chart $expected_pages"
# Each row of the series on its line of the page, its figures in the runner's order: the chosen
# row first, so that a failure names it.
printed_row() {
    local words
    read -r -a words <<<"$1"
    awk -v want="${words[*]}" '
        BEGIN { n = split(want, w, " ") }
        $1 == w[1] {
            at = 2
            for (i = 2; i <= NF && at <= n; i++) if ($i == w[at]) at++
            if (at > n) { found = 1; exit }
        }
        END { exit !found }' "$artifacts/e2e-chart-print.txt"
}
printed_row "$(grep "^$designation " "$work/expected-rows")" ||
    fail "the print does not show $designation as the runner does: $(grep "^$designation " "$artifacts/e2e-chart-print.txt")"
while read -r row; do
    printed_row "$row" || fail "the print does not show the row '$row'"
done <"$work/expected-rows"
echo "the print shows $designation and the $(wc -l <"$work/expected-rows") rows of $series as the runner charts them"

# ---------------------------------------------------------------------------------------------
step "an edit here, a change by another program, then Ctrl+S"
timeout 10 xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
# Alt+N is the name field's access key.
xdotool key --clearmodifiers alt+n ctrl+a
xdotool type --delay 40 "E2E lathe"
sleep 0.5
echo "# Changed by another program." >>"$edited_file"
theirs=$(cat "$edited_file")
sleep 0.5
xdotool key --clearmodifiers ctrl+s
wait_for 30 find_dialog || fail "Ctrl+S over a file changed on disk asked nothing"
echo "question: $(xdotool getwindowname "$dialog")"
timeout 20 import -window "$dialog" "$artifacts/e2e-chart-changed-on-disk.png" || true
sleep 1
[[ $(cat "$edited_file") == "$theirs" ]] || fail "the file was written while the question was open"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "cannot focus the question"
xdotool key --clearmodifiers Escape
dialog_gone() { ! find_dialog; }
wait_for 10 dialog_gone || fail "Escape did not close the question"
[[ $(cat "$edited_file") == "$theirs" ]] || fail "cancelling the question wrote the file"

step "Ctrl+S again, keeping this window's lathe"
timeout 10 xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
xdotool key --clearmodifiers ctrl+s
wait_for 30 find_dialog || fail "the second Ctrl+S asked nothing"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "cannot focus the question"
xdotool key --clearmodifiers alt+o
saved_ours() { grep -qx 'name=E2E lathe' "$edited_file" && ! grep -q 'Changed by another' "$edited_file"; }
wait_for 10 saved_ours || fail "overwriting did not save this window's lathe: $(head -c 600 "$edited_file")"
echo "the file held the other program's change until the window's lathe was chosen over it"

step "quitting"
xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+q
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 10 app_ended || fail "the program still runs 10 s after Ctrl+Q"
app_status=0
wait "$app_pid" || app_status=$?
app_pid=''
((app_status < 128)) || fail "the program died of signal $((app_status - 128)) on Ctrl+Q"

echo "e2e.chart_window: passed"
