# shellcheck shell=bash
# What a key repaints: the X server's own report of what was drawn in the window. A typed
# digit redraws the display, not the face: the box around everything drawn is at most a fifth
# of the face. Sourced by run.sh.

case_typed_digit_redraws_little() {
    start_session nowm && start_app && focus_window || return 1
    build_damage_probe || fail "the damage probe does not build: $(cat "$E2E_DIR/damage_probe.log")" ||
        return 1
    # GTK draws the whole window once at the first key (its focus is shown from then on): the
    # first digit is typed before the probe listens.
    type_keys 1
    sleep 1
    damage_of "$WID" type_keys 5 || fail "the damage probe did not answer" || return 1
    expect_window_soon "1 5 typed" 1 5 || return 1
    [ "$DAMAGE_COUNT" -gt 0 ] || fail "a typed 5 drew nothing" || return 1
    local face=$((314 * 560)) drawn=$((DAMAGE_W * DAMAGE_H))
    [ $((drawn * 5)) -le "$face" ] ||
        fail "a typed 5 redrew ${DAMAGE_W} x ${DAMAGE_H} at ${DAMAGE_X},${DAMAGE_Y} of the 314 x 560 face"
}
