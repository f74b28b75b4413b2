# shellcheck shell=bash
# The tape window, "PC Zantor tape": opened by Ctrl+T and the menu, beside the face and as
# tall, following it; the tape as a list and the registers as a table, as a screen reader
# reads them (atspi_dump.py); Copy tape onto the clipboard; Escape closes it; Tab walks the
# tape, the registers and the buttons. Uses the helpers of accessibility.sh, keyboard.sh,
# kept_machine.sh and menu_clipboard.sh. Sourced by run.sh.

TAPE_TITLE='PC Zantor tape'
tape_window() { window_named "$TAPE_TITLE"; }
tape_open() { [ -n "$(tape_window)" ]; }
tape_closed() { ! tape_open; }

# tape_at SIDE X Y: the tape window's frame (the window manager's, where it framed it) has its
# top at Y and its left at X (SIDE right) or its right at X (SIDE left); the window's inside is
# as tall as the face.
tape_at() {
    local side=$1 x=$2 y=$3 w info left=0 right=0 top=0 extents frameX frameY frameW
    w=$(tape_window)
    [ -n "$w" ] || fail "no tape window" || return 1
    info=$(xwininfo -id "$w")
    TAPE_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    TAPE_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    TAPE_WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    TAPE_HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), [0-9]*$/\1 \2 \3/p')
    [ -n "$extents" ] && read -r left right top <<<"$extents"
    frameX=$((TAPE_X - left)) frameY=$((TAPE_Y - top)) frameW=$((TAPE_WIDTH + left + right))
    local edge=$frameX
    [ "$side" = left ] && edge=$((frameX + frameW))
    [ "$edge,$frameY,$TAPE_HEIGHT" = "$x,$y,$((560 * SCALE))" ] ||
        fail "the tape window's frame at $frameX,$frameY ${frameW}x$TAPE_HEIGHT inside: not $side at $x,$y"
}
tape_is_at() { tape_at "$@" 2>/dev/null >/dev/null; }

# reader_finds TEXT...: the screen reader finds each TEXT in the program's tree (tree.txt).
reader_finds() {
    /usr/bin/python3 "$here/atspi_dump.py" 10 "$@" >"$TEST_DIR/tree.txt" 2>&1 ||
        fail "not read: $(grep 'NOT FOUND' "$TEST_DIR/tree.txt")"
}

case_tape_window() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session wm && start_atspi || return 1
    local status=0
    {
        start_app NO_AT_BRIDGE=0 && focus_window && window_geometry &&
            local faceX=$X faceY=$Y &&
            type_keys ctrl+t && wait_for "the tape window" 5 tape_open &&
            { wait_for "the tape beside the face" 5 tape_is_at right $((faceX + 314)) "$faceY" ||
                tape_at right $((faceX + 314)) "$faceY"; } &&
            focus_window && type_keys 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p &&
            expect_window_soon "the loan's payment" 3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT &&
            reader_finds "list | Tape" "list item | PMT: -599.55" "list item | 100,000 PV: 100,000.00" \
                "table | Registers" "table cell | PV |" "table cell | 100,000.00 |" &&
            # The value beside its name, and the newest line last.
            { grep -A1 'table cell | PV |' "$TEST_DIR/tree.txt" | grep -q 'table cell | 100,000.00 |' ||
                fail "PV's row: $(grep -A1 'table cell | PV |' "$TEST_DIR/tree.txt")"; } &&
            { grep 'list item |' "$TEST_DIR/tree.txt" | tail -n1 | grep -q 'PMT: -599.55' ||
                fail "the last line read: $(grep 'list item |' "$TEST_DIR/tree.txt" | tail -n1)"; }
    } || status=1
    # Copy tape: the keys, a tab and the result, a line each.
    if [ $status = 0 ]; then
        {
            xdotool windowactivate --sync "$(tape_window)" && type_keys alt+c &&
                wait_for "the copied tape" 5 clipboard_has_line "PMT	-599.55" &&
                { [ "$(clipboard_text)" = "$(printf '360 N\t360.00\n6 I/YR\t6.00\n100,000 PV\t100,000.00\n0 FV\t0.00\nPMT\t-599.55')" ] ||
                    fail "the clipboard: $(clipboard_text | od -c | head -n 20)"; }
        } || status=1
    fi
    # Tab: the tape, the registers, then the buttons.
    if [ $status = 0 ]; then
        {
            type_keys Escape && wait_for "Escape to close the tape" 5 tape_closed &&
                focus_window && type_keys ctrl+t && wait_for "the tape again" 5 tape_open &&
                xdotool windowactivate --sync "$(tape_window)" &&
                { reader_finds "list item | PMT: -599.55 |  |  | focused" || { grep -n "focus\|list item" "$TEST_DIR/tree.txt" | tail -n 8 >&2; false; }; } &&
                type_keys Tab && reader_finds "table | Registers |  |  | focused" &&
                type_keys Tab && reader_finds "push button | Copy tape |  | " &&
                { grep -q 'push button | Copy tape |.*focused' "$TEST_DIR/tree.txt" ||
                    fail "Tab from the registers: $(grep focused "$TEST_DIR/tree.txt")"; }
        } || status=1
    fi
    # The face dragged: the tape follows; near the screen's right edge it goes to the left.
    if [ $status = 0 ]; then
        {
            xdotool windowmove "$WID" 100 50 &&
                { wait_for "the tape to follow" 5 tape_is_at right 414 50 || tape_at right 414 50; } &&
                xdotool windowmove "$WID" 600 60 &&
                { wait_for "the tape on the left" 5 tape_is_at left 600 60 || tape_at left 600 60; }
        } || status=1
    fi
    [ -n "${ZANTOR_E2E_SCREENSHOT:-}" ] && import -window root "$ZANTOR_E2E_SCREENSHOT"
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
clipboard_has_line() { clipboard_text | grep -qxF "$1"; }

# The menu's item opens and closes it, and its tick shows it; Clear tape empties the list; with
# keeping on, the next start opens it again with its lines, the keyboard on the face; keys
# typed in the tape window reach the calculator.
case_tape_menu_clear_and_kept() {
    start_session wm && start_atspi || return 1
    local status=0
    {
        start_app NO_AT_BRIDGE=0 && focus_window && keep_from_menu &&
            type_keys 2 plus 3 equal && menu_choose t && wait_for "the tape from the menu" 5 tape_open &&
            reader_finds "list item | 2 +: 2.00" "list item | 3 =: 5.00" &&
            focus_window && check_item_is "Show the tape" checked &&
            focus_window && alt_q && app_exit_code 5 && start_app NO_AT_BRIDGE=0 &&
            wait_for "the tape at the start" 10 tape_open &&
            reader_finds "list item | 3 =: 5.00" &&
            # At the start the face has the keyboard; in the tape window the calculator's keys
            # still reach the calculator.
            type_keys 9 && wait_for "9 typed at the start" 5 display_says "Display is 9" &&
            xdotool windowactivate --sync "$(tape_window)" && type_keys plus 1 Return &&
            wait_for "keys typed in the tape window" 5 display_says "Display is 10.00" &&
            reader_finds "list item | 1 =: 10.00" &&
            focus_window && menu_choose l && sleep 0.5 &&
            /usr/bin/python3 "$here/atspi_dump.py" 3 "list | Tape" >"$TEST_DIR/tree.txt" 2>&1 &&
            { ! grep -q 'list item |' "$TEST_DIR/tree.txt" || fail "lines left after Clear tape"; } &&
            focus_window && menu_choose t && wait_for "the menu to close the tape" 5 tape_closed
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}

# Save tape… asks for a file and writes the tape there as text, a "keys: result" line each.
case_tape_saved_to_a_file() {
    start_session wm && start_app && focus_window || return 1
    local file="$TEST_DIR/saved tape.txt"
    type_keys 2 plus 3 equal ctrl+t && wait_for "the tape window" 5 tape_open || return 1
    xdotool windowactivate --sync "$(tape_window)" && type_keys alt+s
    wait_for "the file chooser" 5 window_present 'Save tape' || return 1
    type_keys ctrl+a && xdotool type --delay 20 "$file" && type_keys Return
    wait_for "the tape's file" 5 test -s "$file" || return 1
    [ "$(cat "$file")" = "$(printf '2 +: 2.00\n3 =: 5.00')" ] || fail "the file holds: $(cat "$file")"
}

# Doubled on a screen with no room beside the face on either side, the tape window stays on
# the screen, over the face's edge on the roomier side, as tall as the doubled face.
case_tape_window_doubled() {
    SCALE=2
    start_session wm 1400x1200 && start_app GDK_SCALE=2 && focus_window || return 1
    window_geometry
    local faceX=$X faceY=$Y
    type_keys ctrl+t && wait_for "the tape window" 5 tape_open || return 1
    sleep 0.5
    tape_at right 0 "$faceY" 2>/dev/null || tape_at left 1400 "$faceY" || return 1
    [ "$faceX" -gt 0 ] || fail "the face at $faceX"
}

# More lines than the list shows: it is scrolled to the newest, the oldest above the view.
case_tape_scrolled_to_the_newest() {
    start_session wm && start_atspi || return 1
    local status=0 i
    {
        start_app NO_AT_BRIDGE=0 && focus_window && type_keys ctrl+t &&
            wait_for "the tape window" 5 tape_open && focus_window &&
            for i in $(seq 1 30); do type_keys 1 plus || return 1; done &&
            type_keys Return &&
            { reader_finds "list item | =: 60.00" || { grep "list item" "$TEST_DIR/tree.txt" | tail -n 3 >&2; false; }; } &&
            { /usr/bin/python3 "$here/tape_scrolled.py" >"$TEST_DIR/scrolled.txt" 2>&1 ||
                fail "the list is not at its newest line: $(tail -n1 "$TEST_DIR/scrolled.txt")"; }
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
