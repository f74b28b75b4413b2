# shellcheck shell=bash
# What a key repaints: the X server's own report of what was drawn in the window. A typed
# digit redraws the display, not the face: no rectangle the face's size, and at most a fifth of
# the face in all. Sourced by run.sh.

DAMAGE_PROBE=$ZANTOR_BUILD/frontends/gtk/zantor-damage-probe

case_typed_digit_redraws_little() {
    [ -x "$DAMAGE_PROBE" ] || fail "no $DAMAGE_PROBE" || return 1
    start_session nowm && start_app && focus_window || return 1
    # GTK draws the whole window once at the first key (its focus is shown from then on): the
    # first digit is typed before the probe listens.
    type_keys 1
    sleep 1
    "$DAMAGE_PROBE" "$WID" 1500 >"$TEST_DIR/damage" &
    local probe=$!
    wait_for "the probe" 5 grep -q '^ready$' "$TEST_DIR/damage" || return 1
    type_keys 5
    wait "$probe"
    expect_window_soon "1 5 typed" 1 5 || return 1
    local report
    report=$(awk -v face=$((314 * 560)) '
        NR > 1 { n++; area += $3 * $4; if ($3 * $4 > largest) largest = $3 * $4 }
        END {
            if (n == 0) print "nothing drawn";
            else if (largest * 5 > face || area * 5 > face)
                printf "%d rectangles, %d pixels (the largest %d) of a %d-pixel face\n", n, area, largest, face
        }' "$TEST_DIR/damage")
    [ -z "$report" ] || fail "a typed 5 redrew too much: $report"
}
