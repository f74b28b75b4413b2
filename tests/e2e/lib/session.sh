# shellcheck shell=bash
# A private screen for a test: its own X server (on a display number the server picks, so
# parallel runs never share one), session bus, window manager, and a fresh Wine prefix.

# start_xvfb [WxH]: the X server; XVFB_PID and DISPLAY name it.
XVFB_PID=""
start_xvfb() {
    local size=${1:-1024x768}
    rm -f "$E2E_DIR/display" # a number left from before would be read before Xvfb writes its own
    Xvfb -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 \
        3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for "the X server" 10 test -s "$E2E_DIR/display" || return 1
    DISPLAY=":$(head -n1 "$E2E_DIR/display")"
    export DISPLAY
}

# start_bus: a session bus of the test's own; BUS_PID, DBUS_SESSION_BUS_ADDRESS.
BUS_PID=""
start_bus() {
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$E2E_DIR/bus.address" 4>"$E2E_DIR/bus.pid" || return 1
    BUS_PID=$(cat "$E2E_DIR/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus.address")
}

# start_wm: openbox, once it manages the screen; WM_PID.
WM_PID=""
start_wm() {
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    wait_for "the window manager" 10 wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_wine_prefix FOLDER [OVERRIDES]: a fresh 64-bit Wine prefix there, booted; Wine quiet
# and without its .NET and HTML engines. OVERRIDES are more, as WINEDLLOVERRIDES writes them.
start_wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=${2:+;$2}"
    wineboot -i >"$E2E_DIR/wineboot.log" 2>&1
    wineserver -w
}
stop_wine() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    return 0
}

# stop_processes PID...: ends each (an empty one is skipped) and waits for it.
stop_processes() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    return 0
}
