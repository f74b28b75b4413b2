# shellcheck shell=bash
# The window's place: while the machine is kept the window opens where it was left, moved
# inside the screen when the screen is smaller now; not kept, every start is at the reference's
# centred place and nothing is written. Doubled and taller than the screen, the window starts
# at its top. Uses the helpers of kept_machine.sh. Sourced by run.sh.

# place_is "X Y": the settings file keeps that place.
place_is() { grep -qx "windowPlace $1" "$(kept_folder)/settings" 2>/dev/null; }

# window_at X Y: the window's top-left on the screen.
window_at() {
    window_geometry
    [ "$X,$Y" = "$1,$2" ] || fail "window at $X,$Y, not $1,$2"
}

kept_place() {
    local wm=$1
    start_session "$wm" 1280x1024 && start_app || return 1
    keep_from_menu || return 1
    xdotool windowmove "$WID" 633 322
    wait_for "the place to be written" 5 place_is "633 322" ||
        fail "settings: $(cat "$(kept_folder)/settings")" || return 1
    close_and_start alt_q || return 1
    window_at 633 322 || return 1
    # Moved again and closed at once: the close writes the last place.
    xdotool windowmove "$WID" 40 50
    sleep 0.3
    close_and_start alt_q || return 1
    window_at 40 50
}
case_window_place_kept_without_wm() { kept_place nowm; }
case_window_place_kept_with_wm() { kept_place wm; }

case_window_place_not_kept() {
    start_session nowm && start_app || return 1
    window_at 355 104 || return 1
    xdotool windowmove "$WID" 633 322
    sleep 1.5
    close_and_start alt_q || return 1
    window_at 355 104 || return 1
    [ ! -e "$(kept_folder)" ] || fail "files written with the choice off: $(ls -A "$(kept_folder)")"
}

# Left on a larger screen (or one to the right), the window comes back inside this one.
case_window_place_inside_a_smaller_screen() {
    start_session nowm || return 1
    mkdir -p "$(kept_folder)" &&
        printf 'keepMachine yes\nwindowPlace 5000 -300\ntapeShown no\n' >"$(kept_folder)/settings"
    start_app || return 1
    window_at 710 0
}

# At twice the size on a 1024 x 768 screen the window is 1120 high: it starts at the top,
# centred across as before.
case_window_place_doubled_starts_at_the_top() {
    SCALE=2
    start_session nowm && start_app_mapped GDK_SCALE=2 || return 1
    wait_for "the first paint" 10 window_painted || return 1
    window_at 198 0
}
