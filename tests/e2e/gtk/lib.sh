# Helpers for the real-window tests: a private X server, session bus and window manager per
# test, the program started and found, pointer and keyboard input, and pixel comparisons.
# Sourced by run.sh; every helper works on the variables of the current test.

: "${ZANTOR_ROOT:?ZANTOR_ROOT must name the source tree}"
: "${ZANTOR_BUILD:?ZANTOR_BUILD must name the build folder}"
PROGRAM=${ZANTOR_PROGRAM:-$ZANTOR_BUILD/frontends/gtk/pc-zantor}
KEYS_TOOL=${ZANTOR_KEYS:-$ZANTOR_BUILD/frontends/headless/zantor-keys}
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare

export NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset WAYLAND_DISPLAY GDK_SCALE GDK_DPI_SCALE

# --- processes of one test -------------------------------------------------------------

XVFB_PID="" BUS_PID="" WM_PID="" APP_PID="" WID=""
TEST_DIR=""

# start_session [wm] [WxH]: a fresh X server (display number chosen by the server), its own
# session bus, and openbox when asked.
start_session() {
    local wm=${1:-nowm} size=${2:-1024x768}
    TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zantor-e2e.XXXXXX")
    Xvfb -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 \
        3>"$TEST_DIR/display" >"$TEST_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for "X server" 10 test -s "$TEST_DIR/display" || return 1
    export DISPLAY=":$(head -n1 "$TEST_DIR/display")"
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$TEST_DIR/bus.address" 4>"$TEST_DIR/bus.pid" || return 1
    BUS_PID=$(cat "$TEST_DIR/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus.address")
    if [ "$wm" = wm ]; then
        openbox --sm-disable >"$TEST_DIR/openbox.log" 2>&1 &
        WM_PID=$!
        wait_for "window manager" 10 wm_running || return 1
    fi
    # What the screen shows before the window: where the shape cuts the face away.
    import -window root "$TEST_DIR/root.png"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop_session() {
    local pid
    for pid in "$APP_PID" "$WM_PID" "$BUS_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    APP_PID="" WM_PID="" BUS_PID="" XVFB_PID="" WID=""
    [ -n "$TEST_DIR" ] && rm -rf "$TEST_DIR"
    TEST_DIR=""
    return 0
}

# wait_for WHAT SECONDS COMMAND...: polls COMMAND every 20 ms until it succeeds.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    echo "    timed out waiting for $what" >&2
    return 1
}

# start_app [ENV=VALUE...]: starts the program and waits until its window is mapped and
# painted; WID is its window.
start_app() {
    env "$@" "$PROGRAM" >"$TEST_DIR/app.log" 2>&1 &
    APP_PID=$!
    wait_for "the window" 10 find_window || return 1
    wait_for "the first paint" 10 window_painted
}

# start_app_mapped [ENV=VALUE...]: as start_app, without waiting for the paint (which may lie
# off the screen).
start_app_mapped() {
    env "$@" "$PROGRAM" >"$TEST_DIR/app.log" 2>&1 &
    APP_PID=$!
    wait_for "the window" 10 find_window
}

find_window() {
    WID=$(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null | head -n1)
    [ -n "$WID" ]
}

# The face's pixel at the display's top-left grey shows once the window has been painted.
# SCALE is the window's scale (GDK_SCALE) in the test.
SCALE=1
window_painted() { [ "$(window_pixel $((40 * SCALE)) $((70 * SCALE)))" = "C6C6C6" ]; }

window_geometry() { eval "$(xdotool getwindowgeometry --shell "$WID")"; }

# app_exit_code SECONDS: waits for the program to end and sets EXIT_CODE to its exit code
# ("still-running" when it does not end). Not for $(...): a subshell cannot wait for the
# program, and reports -1 for one that ends while it runs.
app_exit_code() {
    local seconds=$1
    EXIT_CODE=still-running
    wait_for "the program to end" "$seconds" app_gone || return 0
    EXIT_CODE=0
    wait "$APP_PID" || EXIT_CODE=$?
    APP_PID=""
}

app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

window_count() { xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null | wc -l; }

# --- input -----------------------------------------------------------------------------

# click X Y: a left click at window coordinates.
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }
press_mouse() { xdotool mousemove --window "$WID" "$1" "$2" mousedown 1; }
release_mouse() { xdotool mouseup 1; }
right_click() { xdotool mousemove --window "$WID" "$1" "$2" click 3; }

# focus_window: the keyboard goes to the window (activate with a window manager, focus
# without one).
focus_window() {
    if [ -n "$WM_PID" ]; then
        xdotool windowactivate --sync "$WID"
    else
        xdotool windowfocus --sync "$WID"
    fi
}

type_keys() { xdotool key --delay 30 "$@"; }

# wm_close WINDOW: the window manager's close, asked for as a taskbar asks (_NET_CLOSE_WINDOW);
# the window manager then sends the window WM_DELETE_WINDOW. Alt+F4 typed through XTEST is
# no good here: the first key xdotool sends makes openbox reload its key grabs, and a press
# that arrives meanwhile goes to the focused window instead.
wm_close() { wmctrl -i -c "$1"; }

# The centres of the keys on the face, by the names the headless driver uses.
key_centre() {
    case $1 in
    ON) echo "52 507" ;; 0) echo "104 513" ;; .) echo "155 515" ;; =) echo "207 513" ;;
    +) echo "259 507" ;; C) echo "52 458" ;; 1) echo "104 463" ;; 2) echo "155 465" ;;
    3) echo "207 463" ;; -) echo "259 458" ;; ORANGE) echo "52 409" ;; 4) echo "104 413" ;;
    5) echo "155 414" ;; 6) echo "207 413" ;; x) echo "259 409" ;; PURPLE) echo "52 360" ;;
    7) echo "104 362" ;; 8) echo "155 363" ;; 9) echo "207 362" ;; /) echo "259 360" ;;
    +/-) echo "51 314" ;; RCL) echo "104 314" ;; '->M') echo "156 314" ;; RM) echo "210 314" ;;
    M+) echo "262 314" ;; K) echo "51 270" ;; %) echo "104 270" ;; CFj) echo "156 270" ;;
    S+) echo "210 270" ;; '<-') echo "262 270" ;; INPUT) echo "51 223" ;; MU) echo "104 223" ;;
    CST) echo "156 223" ;; PRC) echo "210 223" ;; MAR) echo "262 223" ;; N) echo "51 173" ;;
    I/YR) echo "104 173" ;; PV) echo "156 173" ;; PMT) echo "210 173" ;; FV) echo "262 173" ;;
    *) echo "unknown key $1" >&2; return 1 ;;
    esac
}

# click_keys KEY...: clicks each key on the face.
click_keys() {
    local k xy
    for k in "$@"; do
        xy=$(key_centre "$k") || return 1
        # shellcheck disable=SC2086
        click $xy
    done
}

# --- pictures --------------------------------------------------------------------------

# window_pixel X Y: the colour on screen at window coordinates, as RRGGBB.
window_pixel() {
    window_geometry
    local x=$((X + $1)) y=$((Y + $2))
    import -window root -crop "1x1+$x+$y" +repage "$TEST_DIR/pixel.png" 2>/dev/null &&
        "$CONVERT" "$TEST_DIR/pixel.png" -format '%[hex:p{0,0}]' info:- 2>/dev/null | cut -c1-6
}

# grab_window FILE: the window's 314 × 560 area of the screen (whatever shows there,
# including the root window where the shape cuts the face away).
grab_window() {
    window_geometry
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1" 2>/dev/null
}

# reference FILE [--hold KEY] KEY...: what the software canvas renders after the keys, with
# the screen from before the window in the key colour's place.
reference() {
    local file=$1
    shift
    "$KEYS_TOOL" --screenshot "$TEST_DIR/face.png" "$@" >/dev/null || return 1
    over_root "$TEST_DIR/face.png" "$file"
}

# over_root FACE OUT [SCALE]: FACE (scaled by SCALE %, whole pixels) where it is not the key
# colour, the screen before the window elsewhere, at the window's place.
over_root() {
    local face=$1 out=$2 scale=${3:-100}
    window_geometry
    "$CONVERT" "$TEST_DIR/root.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage \
        \( "$face" -sample "$scale%" -transparent '#FF00FF' \) -composite "$out"
}

# differing_pixels A B [GEOMETRY]: how many pixels differ (in the crop GEOMETRY if given).
differing_pixels() {
    local a=$1 b=$2 crop=${3:-}
    if [ -n "$crop" ]; then
        "$CONVERT" "$a" -crop "$crop" +repage "$TEST_DIR/crop-a.png"
        "$CONVERT" "$b" -crop "$crop" +repage "$TEST_DIR/crop-b.png"
        a=$TEST_DIR/crop-a.png b=$TEST_DIR/crop-b.png
    fi
    "$COMPARE" -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1
}

# The display area of the face: what changes when keys are pressed.
DISPLAY_AREA=245x70+36+59
