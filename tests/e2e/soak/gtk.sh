# shellcheck shell=bash
# The Linux window under the soak: its start, its menu and drag as seen from outside, the long
# random run, and a start and quit under valgrind. Sourced by run.sh after lib.sh.

GTK_PROGRAM=${ZANTOR_PROGRAM:-$ZANTOR_BUILD/frontends/gtk/pc-zantor}
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset WAYLAND_DISPLAY GDK_SCALE GDK_DPI_SCALE

# The program's windows that X shows: the face, and while they are up the context menu and the
# input-only window through which GDK moves the face when there is no window manager.
gtk_find_window() {
    WID=$(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null | head -n1)
    [ -n "$WID" ]
}
gtk_menu_windows() {
    xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null | grep -vx "$WID"
}
gtk_drag_windows() {
    local all menus
    all=$(xdotool search --onlyvisible --name '^PC Zantor$' 2>/dev/null | grep -vx "$WID")
    menus=$(gtk_menu_windows)
    [ -z "$menus" ] && { echo "$all"; return; }
    echo "$all" | grep -vxF "$menus"
}
gtk_dragging() { [ -n "$(gtk_drag_windows)" ]; }
gtk_not_dragging() { [ -z "$(gtk_drag_windows)" ]; }

# A press on the body drags the window once the pointer moves with the button held. A held
# click moves the pointer a pixel, lets the button up only once the drag has begun, and moves
# back, so the window ends where it was. Every sixteenth body click is quick, press and release
# at once with no motion: it starts no drag, and the two held clicks that follow at the same
# place show that the face still gets the pointer (a drag begun with the button already up
# would take the next click for itself).
# Right after the context menu has gone GTK may also still hold the pointer for a moment (under
# valgrind, long enough to matter). A press taken that way starts no drag either; the release
# ends the hold and the click is tried again, which changes nothing on the machine.
DRAG_WAIT=1 DRAG_RETRIES=0 BODY_CLICKS=0 QUICK_CLICKS=0
gtk_held_body_click() {
    local tries=5 wait=${3:-$DRAG_WAIT}
    while [ $tries -gt 0 ]; do
        xdo "mousemove --window $WID $1 $2 mousedown 1"
        xdo "mousemove_relative 1 0"
        if POLL=0.002 poll "$wait" gtk_dragging; then
            xdo "mousemove_relative -- -1 0"
            xdo "mouseup 1"
            POLL=0.002 poll 30 gtk_not_dragging && return 0
            echo "the drag did not end" >&2
            return 1
        fi
        xdo "mouseup 1"
        wait=$DRAG_WAIT
        tries=$((tries - 1))
        DRAG_RETRIES=$((DRAG_RETRIES + 1))
    done
    echo "no drag began at ($1, $2); the windows:" >&2
    xwininfo -root -tree | grep -v ' 1x1+' >&2
    return 1
}
gtk_body_click() {
    BODY_CLICKS=$((BODY_CLICKS + 1))
    if [ $((BODY_CLICKS % 16)) != 0 ]; then
        gtk_held_body_click "$1" "$2"
        return
    fi
    QUICK_CLICKS=$((QUICK_CLICKS + 1))
    xdo "mousemove --window $WID $1 $2 click --delay 0 1"
    gtk_held_body_click "$1" "$2" 0.3 && gtk_held_body_click "$1" "$2"
}

use_gtk_hooks() {
    menu_windows() { gtk_menu_windows; }
    body_click() { gtk_body_click "$@"; }
    # A body click after the menu shows that the face gets the pointer again.
    after_menu() { gtk_held_body_click "$@"; }
}

# gtk_start SECONDS COMMAND...: starts the program (under COMMAND's wrapper, if any) and waits
# for its painted window; APP_PID is the process.
APP_PID=""
gtk_start() {
    local seconds=$1
    shift
    "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    poll "$seconds" gtk_find_window || { echo "no window within $seconds s" >&2; return 1; }
    poll "$seconds" painted || { echo "the face was not painted" >&2; return 1; }
    xdotool windowfocus --sync "$WID"
}

# --- the soak ------------------------------------------------------------------------------

case_gtk_soak() {
    start_xvfb && gtk_start 20 "$GTK_PROGRAM" || return 1
    use_gtk_hooks
    soak_run "${ZANTOR_SOAK_EVENTS:-10000}" || return 1
    local growth=$((RSS_END - RSS_CHECKPOINT))
    [ "$growth" -le 1024 ] ||
        fail "resident memory grew by $growth KiB after the first 1,000 events" || return 1
    quit_with_alt_q
}
