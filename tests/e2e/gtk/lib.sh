# shellcheck shell=bash
# Helpers of the GTK suite on top of the shared ones (tests/e2e/lib): one test's session (X
# server, bus, window manager), the program started and found, pointer and keyboard input,
# and the reference picture over the screen from before the window. Sourced by run.sh; every
# helper works on the variables of the current test.

# shellcheck source=tests/e2e/lib/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/e2e.sh"
PROGRAM=${ZANTOR_PROGRAM:-$ZANTOR_BUILD/frontends/gtk/pc-zantor}

export NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset WAYLAND_DISPLAY GDK_SCALE GDK_DPI_SCALE

# --- processes of one test -------------------------------------------------------------

APP_PID="" WID=""
TEST_DIR=""

# start_session [wm] [WxH]: a fresh X server, its own session bus, and openbox when asked.
start_session() {
    local wm=${1:-nowm} size=${2:-1024x768}
    TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zantor-e2e.XXXXXX")
    E2E_DIR=$TEST_DIR
    # The program's configuration (the kept machine) in the test's own folder.
    export XDG_CONFIG_HOME=$TEST_DIR/config
    start_xvfb "$size" && start_bus || return 1
    if [ "$wm" = wm ]; then start_wm || return 1; fi
    # What the screen shows before the window: where the shape cuts the face away.
    import -window root "$TEST_DIR/root.png"
}

stop_session() {
    stop_processes "$APP_PID" "$WM_PID" "$BUS_PID" "$XVFB_PID"
    APP_PID="" WM_PID="" BUS_PID="" XVFB_PID="" WID=""
    [ -n "$TEST_DIR" ] && rm -rf "$TEST_DIR"
    TEST_DIR=""
    return 0
}

# start_app [ENV=VALUE...]: starts the program and waits until its window is mapped and
# painted; WID is its window.
start_app() {
    start_app_mapped "$@" && wait_for "the first paint" 10 window_painted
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

# app_exit_code SECONDS: waits for the program to end and sets EXIT_CODE to its exit code
# ("running" when it does not end).
app_exit_code() {
    wait_exit "$APP_PID" "$1"
    [ "$EXIT_CODE" = running ] || APP_PID=""
}

app_gone() { process_gone "$APP_PID"; }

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

# click_keys KEY...: clicks each key on the face (key_centre says where).
click_keys() { click_keys_in "$WID" "$@"; }

# --- pictures --------------------------------------------------------------------------

# window_pixel X Y: the colour on screen at window coordinates, as RRGGBB.
window_pixel() { pixel_at "$WID" "$1" "$2"; }

# grab_window FILE: the window's area of the screen.
grab_window() { grab "$WID" "$1"; }

# reference FILE [--hold KEY] KEY...: what the software canvas renders after the keys, with
# the screen from before the window in the key colour's place.
reference() {
    local file=$1
    shift
    render_face "$TEST_DIR/face.png" "$@" || return 1
    over_root "$TEST_DIR/face.png" "$file"
}

# over_root FACE OUT [SCALE]: FACE (scaled by SCALE %) over the screen from before the window.
over_root() { face_over_screen "$1" "$2" "$TEST_DIR/root.png" "$WID" "${3:-100}"; }

# The display area of the face: what changes when keys are pressed.
DISPLAY_AREA=245x70+36+59
