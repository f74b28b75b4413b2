# shellcheck shell=bash
# Helpers of the soak on top of the shared ones (tests/e2e/lib): the random plan, one xdotool
# process fed the plan through a pipe, and pictures of the display. Sourced by run.sh, which
# sets WORK (a scratch folder, also E2E_DIR) and, per program, WID, APP_PID and the hook
# menu_windows.

# shellcheck source=tests/e2e/lib/e2e.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/e2e.sh"

note() { echo "    $*"; }

# make_plan FILE EVENTS SEED [KEYPAD]: the random events (see plan.awk), drawn from the face's
# pixels and the keys' rectangles as zantor-keys prints them; KEYPAD win32 reads the keypad
# with NumLock off as Windows does. A plan with a malformed line is refused (check_plan).
make_plan() {
    [ -s "$WORK/face.txt" ] || "$CONVERT" "$ZANTOR_ROOT/assets/face.bmp" txt:- >"$WORK/face.txt"
    [ -s "$WORK/key-table.json" ] || "$KEYS_TOOL" --key-table >"$WORK/key-table.json" || return 1
    awk -v events="$2" -v seed="$3" -v keypad="${4:-}" -v keytable="$WORK/key-table.json" \
        -f "$SOAK_DIR/key_table.awk" -f "$SOAK_DIR/plan.awk" <"$WORK/face.txt" >"$1" || return 1
    check_plan "$1"
}

# check_plan FILE: every line is one event of the forms plan.awk writes, with every field
# there and in range; otherwise says which line and fails. A click without its x, for one,
# would otherwise go to a point xdotool makes up, or stop the run far from its cause.
check_plan() {
    awk -v keytable="$WORK/key-table.json" -f "$SOAK_DIR/key_table.awk" \
        -f "$SOAK_DIR/check_plan.awk" "$1" >&2
}

# --- one xdotool process for the whole run ----------------------------------------------

# xdotool reads its commands line by line from the pipe, so a line written here runs as soon
# as the ones before it have: the plan streams at full speed, and the script waits only where
# it must (the context menu, the checkpoints).
XDO_PID=""
open_xdotool() {
    coproc XDO { exec xdotool - >"$WORK/xdotool.log" 2>&1; }
}
xdo() { printf '%s\n' "$*" >&"${XDO[1]}"; }
close_xdotool() {
    local fd=${XDO[1]}
    exec {fd}>&- # end of input: xdotool runs what is left and exits
    wait "$XDO_PID" 2>/dev/null
    XDO_PID=""
}

menu_open() { [ -n "$(menu_windows)" ]; }
menu_closed() { [ -z "$(menu_windows)" ]; }

# menu_round X Y: right click, Escape once the menu shows, and back only when it has gone and
# the program's after_menu X Y has run. This is also the checkpoint: the menu opens only after
# the program has handled every event sent before it. Escape sent before the menu is up would
# reach the calculator as C, and a click sent while the menu still holds the pointer would go
# to the menu.
after_menu() { :; }
menu_round() {
    xdo "mousemove --window $WID $1 $2 click --delay 0 3"
    poll 120 menu_open || { echo "the context menu did not open" >&2; return 1; }
    xdo "key --delay 0 Escape"
    poll 30 menu_closed || { echo "the context menu did not close" >&2; return 1; }
    after_menu "$1" "$2"
}

# drive PLAN CODES [CHECKPOINT HOOK]: sends every event of PLAN to the window; the codes of the
# keys pressed go to CODES, one a line, in order. Body clicks go through the program's own
# body_click X Y. After event CHECKPOINT (with a menu round, so that all of them have been
# handled) HOOK runs. Counts per kind go to DRIVEN.
DRIVEN=""
drive() {
    local plan=$1 codes=$2 checkpoint=${3:-0} hook=${4:-}
    local kind a b c n=0 keys=0 body=0 typed=0 menus=0
    : >"$codes"
    while read -r kind a b c; do
        case $kind in
        K)
            xdo "mousemove --window $WID $b $c click --delay 0 1"
            echo "$a" >>"$codes"
            keys=$((keys + 1))
            ;;
        B) body_click "$a" "$b" || return 1; body=$((body + 1)) ;;
        P) xdo "key --delay 0 $a"; echo "$b" >>"$codes"; typed=$((typed + 1)) ;;
        M) menu_round "$a" "$b" || return 1; menus=$((menus + 1)) ;;
        *) echo "plan line $((n + 1)) is malformed: \"$kind $a $b $c\"" >&2; return 1 ;;
        esac
        n=$((n + 1))
        if [ "$n" = "$checkpoint" ] && [ -n "$hook" ]; then
            menu_round 150 40 || return 1
            "$hook" || return 1
        fi
    done <"$plan"
    menu_round 150 40 || return 1
    DRIVEN="$keys key clicks, $body body clicks, $typed PC keys, $menus menus"
    [ "${QUICK_CLICKS:-0}" = 0 ] || DRIVEN+=" ($QUICK_CLICKS body clicks quick)"
    [ "${DRAG_RETRIES:-0}" = 0 ] || DRIVEN+="; $DRAG_RETRIES presses on the body started no drag"
}

# --- pictures ---------------------------------------------------------------------------

# The digit cells of the display with their marks (the annunciator rows left out), and the
# whole display window, in window coordinates.
DIGIT_ROW=234x34+38+81
DISPLAY_WINDOW=245x70+36+59

# reference CROP FILE KEY...: that part of the face as the software canvas draws it after the
# keys on a fresh machine.
reference() {
    local crop=$1 file=$2
    shift 2
    render_face "$WORK/reference.png" "$@" || return 1
    crop_picture "$WORK/reference.png" "$file" "$crop"
}

# shows_soon CROP EXPECTED: true once the screen shows EXPECTED there (within 5 s); the last
# count of differing pixels is in DIFFERENCE.
shows_soon() { window_shows_soon "$WID" "$2" 5 "$1"; }

# keep_soak_pictures NAME: the last screen grab and reference, for a failure's post-mortem.
keep_soak_pictures() { keep_pictures "soak-$1" "$WORK/actual.png" "$WORK/expected.png"; }

# rss_kib PID: the process's resident memory.
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# --- the program -------------------------------------------------------------------------

# The display's grey at its top-left shows once the face has been painted.
painted() { [ "$(pixel_at "$WID" 40 70)" = C6C6C6 ]; }

# app_exit SECONDS: waits for the program to end; its exit code, or "running", in EXIT_CODE.
app_gone() { process_gone "$APP_PID"; }
app_exit() {
    wait_exit "$APP_PID" "$1"
    [ "$EXIT_CODE" = running ] || APP_PID=""
}

quit_with_alt_q() {
    xdotool windowfocus --sync "$WID" && xdotool key alt+q
    app_exit "${1:-10}"
    [ "$EXIT_CODE" = 0 ] || fail "Alt+Q: the program ended with $EXIT_CODE"
}

# --- the run ---------------------------------------------------------------------------------

# soak_run EVENTS [KEYPAD]: the random plan sent to the running program (WID, APP_PID, the hooks
# menu_windows and body_click); afterwards it must be up, show what the same keys show on a
# fresh machine, and answer clicks. Resident memory at the start, after 1,000 events and at the
# end goes to RSS_START, RSS_CHECKPOINT and RSS_END.
RSS_START="" RSS_CHECKPOINT="" RSS_END=""
record_checkpoint_rss() { RSS_CHECKPOINT=$(rss_kib "$APP_PID"); }
soak_run() {
    local events=$1 keypad=${2:-} started=$SECONDS driven
    RSS_START=$(rss_kib "$APP_PID")
    make_plan "$WORK/plan.txt" "$events" "$SEED" "$keypad" || return 1
    open_xdotool
    drive "$WORK/plan.txt" "$WORK/codes.txt" 1000 record_checkpoint_rss
    driven=$?
    close_xdotool
    [ $driven = 0 ] || fail "the run stopped: $(tail -n3 "$WORK/xdotool.log")" || return 1
    note "$events events in $((SECONDS - started)) s: $DRIVEN"
    app_gone && fail "the program ended during the run" && return 1
    RSS_END=$(rss_kib "$APP_PID")
    note "VmRSS: $RSS_START KiB at the start, $RSS_CHECKPOINT KiB after 1,000 events," \
        "$RSS_END KiB at the end"
    expect_replayed "$events events" && expect_answers_clicks
}

# --- the checks after a run ----------------------------------------------------------------

# The display after the run is what a fresh machine shows after the same keys, in the same
# order: no event was lost, doubled or taken for another key. A message the last keys showed
# times out on the screen while shows_soon waits, as "wait" lets it time out in the replay.
expect_replayed() {
    sed 's/^/#/' "$WORK/codes.txt" >"$WORK/keys.txt"
    echo wait >>"$WORK/keys.txt"
    render_face "$WORK/reference.png" <"$WORK/keys.txt" ||
        fail "zantor-keys could not replay the keys" || return 1
    crop_picture "$WORK/reference.png" "$WORK/expected.png" "$DISPLAY_WINDOW"
    window_geometry "$WID"
    note "the window is at ($X, $Y)"
    shows_soon "$DISPLAY_WINDOW" "$WORK/expected.png" && return 0
    keep_soak_pictures replay
    fail "after $1 the display differs from the replayed keys in $DIFFERENCE pixels"
}

# Clicked after the run, keys still change the display: C ALL, DISP 2, 123 + 45 =, which
# shows 168.00 on a machine in a plain state. The run may end with a shift key latched (the
# first ORANGE then cancels it and C only clears the entry) or the marks swapped, so the
# display must show what the machine shows after the replayed keys and then these.
expect_answers_clicks() {
    local keys=(ORANGE C ORANGE "=" 2 1 2 3 + 4 5 "=")
    local k
    open_xdotool
    for k in "${keys[@]}"; do
        key_xy "$k" || { close_xdotool; return 1; }
        xdo "mousemove --window $WID $KEY_X $KEY_Y click --delay 0 1"
    done
    menu_round 150 40 || { close_xdotool; return 1; }
    close_xdotool
    printf '%s\n' "${keys[@]}" | cat "$WORK/keys.txt" - >"$WORK/keys-and-clicks.txt"
    render_face "$WORK/reference.png" <"$WORK/keys-and-clicks.txt" ||
        fail "zantor-keys could not replay the keys and clicks" || return 1
    crop_picture "$WORK/reference.png" "$WORK/expected.png" "$DIGIT_ROW"
    shows_soon "$DIGIT_ROW" "$WORK/expected.png" && return 0
    keep_soak_pictures clicks
    fail "clicked after the run, ${keys[*]} does not show what the machine shows after them" \
        "($("$KEYS_TOOL" <"$WORK/keys-and-clicks.txt"))"
}
