# Sourced by the end-to-end tests: the helpers they share, and a private X server and a private
# cupsd whose default queue is a CUPS-PDF printer writing into a folder of the test's own.
#
# The sourcing script sets `artifacts` (where screenshots and logs go) and then calls
# e2e_begin, start_xvfb and start_cups_pdf. Everything started here, and the program under test
# when its id is in `app_pid`, is stopped by process id on exit, also on failure; the program's
# output goes to "$work/app.log".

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

# Fails unless every TOOL is installed, the CUPS-PDF backend is there and the test runs as root.
# A missing tool is a broken machine, not a reason to skip: CI installs all of them.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "required tool '$tool' is not installed"
    done
    [[ -x /usr/lib/cups/backend/cups-pdf ]] ||
        fail "the CUPS-PDF backend is not installed (printer-driver-cups-pdf)"
    [[ $EUID -eq 0 ]] || fail "must run as root (the CUPS-PDF backend runs only as root)"
}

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

e2e_cleanup() {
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

# Makes the test's folder `work` and sets up the stopping of everything on exit.
e2e_begin() {
    # Only the X server started below counts; an inherited display must not be touched.
    unset DISPLAY
    mkdir -p "$artifacts"
    rm -f "$artifacts"/e2e-*
    work=$(mktemp -d /tmp/changegear-e2e.XXXXXX)
    # cupsd runs its filters as user lp, which must reach the spool inside.
    chmod 755 "$work"
    # CUPS-PDF takes the part of the device URI after "cups-pdf:/" as the name of its settings
    # file in /etc/cups; a name of our own keeps the system queue's settings untouched.
    instance="changegear-e2e-$$"
    pdf_conf="/etc/cups/cups-pdf-$instance.conf"
    xvfb_pid='' cupsd_pid='' app_pid=''
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Starts Xvfb with one screen of SIZE (WxHxDEPTH) and exports its DISPLAY.
start_xvfb() {
    step "starting Xvfb"
    # -displayfd lets the server pick a free display number itself, so no race with other servers.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
    DISPLAY=":$(tr -dc '0-9' <"$work/display")"
    export DISPLAY
    wait_for 10 xdotool getmouselocation >/dev/null 2>&1 || fail "cannot reach the X server at $DISPLAY"
    echo "X display $DISPLAY"
}

# Starts a private cupsd (its own config, spool and socket, so that a running system cupsd is
# neither touched nor needed) whose default queue PDF writes each job into "$work/pdf"; points
# every CUPS client of the test at it.
start_cups_pdf() {
    step "starting a private cupsd with a CUPS-PDF queue"
    mkdir -p "$work"/cups/{etc,spool/tmp,cache,state,log,client} "$work/pdf" "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    cat >"$work/cups/cups-files.conf" <<CONF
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
CONF
    # Only a Unix socket of its own: no TCP port that a system cupsd might hold already.
    cat >"$work/cups/cupsd.conf" <<CONF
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
CONF
    cat >"$pdf_conf" <<CONF
Out $work/pdf
AnonDirName $work/pdf
Spool $work/cups/pdf-spool
Log $work/cups/log
Grp lpadmin
CONF
    cupsd -f -c "$work/cups/cupsd.conf" -s "$work/cups/cups-files.conf" >"$work/cups/log/stdout" 2>&1 &
    cupsd_pid=$!

    # Every CUPS client of this test, the program included, talks to the private server only and
    # reads no lpoptions or client.conf of the machine or of a user (they could name another
    # default).
    export CUPS_SERVER="$work/cups/cups.sock" CUPS_SERVERROOT="$work/cups/client"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    unset PRINTER LPDEST
    wait_for 20 cupsd_ready || fail "cupsd did not start"
    timeout 60 lpadmin -p PDF -E -v "cups-pdf:/$instance" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>"$work/lpadmin.err" ||
        fail "cannot create the CUPS-PDF queue: $(cat "$work/lpadmin.err")"
    timeout 20 lpadmin -d PDF || fail "cannot make the PDF queue the default"
    [[ $(timeout 10 lpstat -d) == *": PDF" ]] || fail "PDF is not the default printer: $(lpstat -d)"
}

# lpstat -r exits 0 also when nothing listens yet: only its words tell.
cupsd_ready() { [[ $(timeout 5 lpstat -r 2>/dev/null) == "scheduler is running" ]]; }

# Whether the queue has written a whole PDF: one is there and no job is left.
pdf_done() {
    local pdfs=("$work"/pdf/*.pdf)
    [[ -s ${pdfs[0]} ]] || return 1
    # The file grows while Ghostscript writes it; the job is complete only when it is closed.
    [[ -z $(timeout 5 lpstat -o 2>/dev/null) ]] || return 1
    timeout 10 pdfinfo "${pdfs[0]}" >/dev/null 2>&1
}

# Waits up to 120 s for the print queue's PDF and fails unless it is exactly one document.
wait_for_one_pdf() {
    wait_for 120 pdf_done || fail "no PDF from the print queue within 120 s (jobs: $(lpstat -W all -o 2>&1))"
    pdfs=("$work"/pdf/*.pdf)
    ((${#pdfs[@]} == 1)) || fail "one print made ${#pdfs[@]} documents"
}
