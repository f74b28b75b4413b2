# shellcheck shell=bash
# "Keep the machine when closed": off by default, so a start is fresh; turned on from the
# menu, a close and a start keep what was keyed; OFF leaves a fresh start; a file that does
# not load gives a fresh start, a box and one line on standard error, and stays beside under another
# name. Each case has its own configuration folder (start_session sets XDG_CONFIG_HOME).
# Sourced by run.sh: the cases run as its own do, each in a session of its own.

kept_folder() { echo "$XDG_CONFIG_HOME/pc-zantor"; }

# close_and_start CLOSE...: closes the window the way given, waits for the program to end
# with 0, and starts it again.
close_and_start() {
    "$@"
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "closing: exit code $EXIT_CODE" || return 1
    start_app
}

# keep_from_menu: the menu opened with the right button, the item chosen by its mnemonic.
keep_from_menu() {
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys k
    wait_for "the menu to close" 5 not_menu_open || return 1
    wait_for "the choice to be written" 5 choice_is "keepMachine yes" || return 1
}
not_menu_open() { ! menu_open; }
# choice_is LINE: the settings file's first line, the choice, is LINE.
choice_is() { [ "$(head -n1 "$(kept_folder)/settings" 2>/dev/null)" = "$1" ]; }

case_kept_machine_off_by_default() {
    start_session nowm && start_app || return 1
    click_keys 3 6 0 N || return 1
    close_and_start alt_q || return 1
    click_keys RCL N || return 1
    expect_window_soon "RCL N after a close, keeping off" RCL N || return 1
    [ ! -e "$(kept_folder)" ] || fail "files written with the choice off: $(ls -A "$(kept_folder)")"
}

# Each way of closing keeps the machine: Alt+Q, the menu's Exit, the close mark.
kept_across() {
    local close=$1
    start_session nowm && start_app || return 1
    keep_from_menu || return 1
    click_keys 3 6 0 N 2 + || return 1
    close_and_start "$close" || return 1
    [ ! -s "$TEST_DIR/app.log" ] || fail "the start said: $(cat "$TEST_DIR/app.log")" || return 1
    click_keys RCL N || return 1
    expect_window_soon "RCL N after $close and a start" 3 6 0 N 2 + RCL N || return 1
    click_keys '=' || return 1
    expect_window_soon "= completes the kept 2 +" 3 6 0 N 2 + RCL N = || return 1
    # The item shows the choice: chosen again it turns keeping off, and the next start is fresh.
    keep_off_from_menu || return 1
    close_and_start alt_q || return 1
    click_keys RCL N || return 1
    expect_window_soon "RCL N with keeping turned off" RCL N
}
keep_off_from_menu() {
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys k
    wait_for "the choice to be written" 5 choice_is "keepMachine no"
}
menu_exit() {
    right_click 150 140
    wait_for "the menu" 5 menu_open && type_keys x
}
case_kept_machine_alt_q() { kept_across alt_q; }
case_kept_machine_menu_exit() { kept_across menu_exit; }
case_kept_machine_close_mark() { kept_across close_mark; }

case_kept_machine_off_key_leaves_fresh() {
    start_session nowm && start_app || return 1
    keep_from_menu || return 1
    click_keys 3 6 0 N || return 1
    close_and_start off_key || return 1
    click_keys RCL N || return 1
    expect_window_soon "RCL N after OFF" RCL N || return 1
    choice_is "keepMachine yes" || fail "OFF changed the choice"
}

case_kept_machine_bad_file_kept_beside() {
    start_session nowm && start_atspi || return 1
    local folder status=0
    folder=$(kept_folder)
    mkdir -p "$folder" && printf 'keepMachine yes\n' >"$folder/settings"
    printf 'pc-zantor-state 1\nmemory many\n' >"$folder/machine.state"
    cp "$folder/machine.state" "$TEST_DIR/bad"
    {
        start_app NO_AT_BRIDGE=0 &&
            box_reads "The kept machine could not be read, so this start is fresh." \
                "$folder/machine.state: " "kept as $folder/machine.state.bad, starting afresh" &&
            close_box
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    [ $status = 0 ] || return 1
    expect_window_soon "a fresh start from a bad file" || return 1
    [ "$(wc -l <"$TEST_DIR/app.log")" = 1 ] && grep -q "machine.state.*kept as .*machine.state.bad" "$TEST_DIR/app.log" ||
        fail "standard error: $(cat "$TEST_DIR/app.log")" || return 1
    cmp -s "$folder/machine.state.bad" "$TEST_DIR/bad" || fail "the bad file was not kept beside" || return 1
    click_keys 4 2 ORANGE STO 1 || return 1
    close_and_start alt_q || return 1
    cmp -s "$folder/machine.state.bad" "$TEST_DIR/bad" || fail "the close overwrote the bad file" || return 1
    click_keys RCL 1 || return 1
    expect_window_soon "RCL 1 after the close" 4 2 STO 1 RCL 1
}
