# shellcheck shell=bash
# The kept machine survives every end the program is told of, and nearly every other: keys
# are kept a second after they are typed, and SIGTERM, SIGHUP, SIGINT and the X server going
# away close the program as its own close does. A SIGKILL loses at most the last second.
# Uses the helpers of kept_machine.sh. Sourced by run.sh.

# ends_and_keeps WHAT END: with keeping on, 7 STO 1 (and 2 + for the pending sum), the end
# given, a new start: RCL 1 shows the kept machine.
ends_and_keeps() {
    local what=$1
    shift
    start_session nowm && start_app || return 1
    keep_from_menu || return 1
    click_keys 7 orange RCL 1 2 + || return 1
    "$@" || return 1
    start_app || return 1
    click_keys RCL 1 || return 1
    expect_window_soon "RCL 1 after $what and a start" 7 STO 1 2 + RCL 1
}

# Told to end, the program closes as its own close does, with exit code 0.
end_by_signal() {
    kill "-$1" "$APP_PID"
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "SIG$1: exit code $EXIT_CODE" || return 1
}
case_kept_machine_sigterm() { ends_and_keeps SIGTERM end_by_signal TERM; }
case_kept_machine_sighup() { ends_and_keeps SIGHUP end_by_signal HUP; }
case_kept_machine_sigint() { ends_and_keeps SIGINT end_by_signal INT; }

# Killed outright, the program had saved the keys a second after they were typed.
killed_after_a_while() {
    sleep 3
    kill -KILL "$APP_PID"
    app_exit_code 5
}
case_kept_machine_sigkill_after_the_keys() { ends_and_keeps SIGKILL killed_after_a_while; }

# The X server ends (a logout): the program ends with it, keeping the machine; the next start
# is on a new server.
x_server_ends() {
    kill "$XVFB_PID"
    app_exit_code 5
    [ "$EXIT_CODE" != running ] || fail "the program outlived its X server" || return 1
    wait_exit "$XVFB_PID" 5
    start_xvfb || return 1
}
case_kept_machine_x_server_ends() { ends_and_keeps "the X server's end" x_server_ends; }
