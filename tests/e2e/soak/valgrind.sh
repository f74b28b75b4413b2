# shellcheck shell=bash
# The Linux program under valgrind's memcheck: started, used a little (keys, body, menu, About
# box, licence viewer), quit with Alt+Q. No definite leak and no memory error may have a frame
# in our own sources; what the system libraries leak at exit is theirs (valgrind.supp covers
# the blocks they allocate themselves). Sourced by run.sh after gtk.sh.

# The judge of the log must itself tell ours from theirs: a canned log with one of each kind.
expect_judge_sound() {
    sed "s|@ROOT@|$ZANTOR_ROOT|g" "$SOAK_DIR/fixtures/memcheck.log" >"$WORK/fixture.log"
    local verdict
    verdict=$(awk -v root="$ZANTOR_ROOT" -f "$SOAK_DIR/ours.awk" "$WORK/fixture.log")
    [ "$(tail -n1 <<<"$verdict")" = "ours 2 others 3" ] &&
        grep -q 'Invalid read of size 4' <<<"$verdict" &&
        grep -q '1,024 bytes in 1 blocks are definitely lost' <<<"$verdict" ||
        fail "ours.awk misjudged the canned log: $(tail -n1 <<<"$verdict")"
}

window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window_titled() { [ -n "$(window_titled "$1")" ]; }
lacks_window_titled() { [ -z "$(window_titled "$1")" ]; }

# open_and_close_dialog KEYS TITLE: KEYS typed on the face open the dialog; Enter closes it.
open_and_close_dialog() {
    xdotool windowfocus --sync "$WID" && xdotool key "$1"
    poll 60 has_window_titled "$2" || fail "$1 did not open \"$2\"" || return 1
    xdotool windowfocus --sync "$(window_titled "$2")" && xdotool key Return
    poll 60 lacks_window_titled "$2" || fail "Enter did not close \"$2\""
}

case_gtk_valgrind() {
    expect_judge_sound || return 1
    start_xvfb || return 1
    local log=$WORK/memcheck.log
    # GLib's own slice allocator would hide leaked objects from memcheck; plain malloc shows them.
    gtk_start 180 env G_SLICE=always-malloc G_DEBUG=gc-friendly \
        valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
        --show-leak-kinds=definite --num-callers=60 --fullpath-after= \
        --suppressions="$SOAK_DIR/valgrind.supp" --log-file="$log" "$GTK_PROGRAM" || return 1
    use_gtk_hooks
    DRAG_WAIT=5
    make_plan "$WORK/plan.txt" 60 "$SEED" || return 1
    open_xdotool
    drive "$WORK/plan.txt" "$WORK/codes.txt"
    local driven=$?
    close_xdotool
    [ $driven = 0 ] || return 1
    note "$DRIVEN"
    open_and_close_dialog alt+slash About || return 1
    open_and_close_dialog alt+l 'Licence agreement' || return 1
    quit_with_alt_q 180 || return 1

    local verdict
    verdict=$(awk -v root="$ZANTOR_ROOT" -f "$SOAK_DIR/ours.awk" "$log")
    note "memcheck: $(grep -m1 'definitely lost:' "$log" | sed 's/^==[0-9]*== *//');" \
        "$(grep -m1 'suppressed:' "$log" | sed 's/^==[0-9]*== *//')"
    note "memcheck: $(grep -m1 'ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//')"
    note "blocks judged ($(tail -n1 <<<"$verdict")): leaks and errors with no frame of ours are" \
        "the libraries'"
    if [ "$(tail -n1 <<<"$verdict" | cut -d' ' -f2)" != 0 ]; then
        head -n -1 <<<"$verdict" >&2
        fail "memcheck found definite leaks or memory errors in our code"
        return 1
    fi
}
