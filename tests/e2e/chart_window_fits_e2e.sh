#!/usr/bin/env bash
# End-to-end test that the chart window fits the screen: in a real X server of 1600 x 1000, it
# opens at 100 %, is closed (keeping its size for the next start), and opens again at 200 %, where
# the size kept does not fit: each time its frame lies within the screen. Screenshots of both land
# in ARTIFACT_DIR.
#
# Usage: chart_window_fits_e2e.sh CHANGEGEAR_CHART [ARTIFACT_DIR]
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 CHANGEGEAR_CHART [ARTIFACT_DIR]" >&2
    exit 2
fi
app=$(realpath "$1")
artifacts=$(realpath -m "${2:-$PWD}")
lathe_file=$(realpath "$(dirname "$0")/../../examples/gearbox.lathe")
readonly screen_width=1600 screen_height=1000
readonly caption_start='換え歯車表 — '

source "$(dirname "$0")/e2e_servers.sh"
for tool in Xvfb xdotool import realpath timeout; do
    command -v "$tool" >/dev/null || fail "required tool '$tool' is not installed"
done
[[ -x $app ]] || fail "no chart window program at $app"

e2e_begin
start_xvfb "${screen_width}x${screen_height}x24"
# Settings of the test's own: the size the first start keeps is the second start's to refuse.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"

# Starts the window at SCALE, checks that its frame lies within the screen, takes its picture as
# NAME.png and closes it as a user would, with Ctrl+Q.
open_and_check() {
    local scale=$1 name=$2 wid
    step "opening the window at scale $scale"
    LC_ALL=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale NO_AT_BRIDGE=1 \
        "$app" "$lathe_file" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$app_pid" \
        --name "^$caption_start" | head -n 1) || true
    [[ -n $wid ]] || fail "no visible window appeared within 30 s"
    sleep 1 # the first layout settles
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "frame at scale $scale: ${WIDTH}x${HEIGHT} at $X,$Y"
    ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
        fail "at scale $scale the window's frame ${WIDTH}x${HEIGHT}+$X+$Y is past the ${screen_width}x${screen_height} screen"
    timeout 20 import -window "$wid" "$artifacts/e2e-$name.png" || fail "cannot take a screenshot"
    timeout 10 xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
    xdotool key --clearmodifiers ctrl+q
    wait_for 20 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the window did not close on Ctrl+Q"
    app_pid=''
}

open_and_check 1 chart-window-100
open_and_check 2 chart-window-200
echo "PASS"
