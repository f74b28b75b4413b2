# shellcheck shell=bash
# What a screen reader gets: the face's tree and events read over AT-SPI by a real client
# (accessibility.py), with the program's accessibility bridge on and the accessibility bus of
# the test's own session. Sourced by run.sh.

ATSPI_PID=""

# start_atspi: the accessibility bus inside the test's session bus; ATSPI_PID.
start_atspi() {
    [ -x /usr/libexec/at-spi-bus-launcher ] ||
        fail "missing at-spi-bus-launcher: run scripts/install-deps.sh e2e" || return 1
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        fail "missing python3-pyatspi: run scripts/install-deps.sh e2e" || return 1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$TEST_DIR/atspi.log" 2>&1 &
    ATSPI_PID=$!
    wait_for "the accessibility bus" 10 atspi_bus_up
}
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# The tree, the focus and the events after typed, accessibility-pressed and clicked keys.
case_accessibility_tree_and_events() {
    start_session nowm && start_atspi && start_app NO_AT_BRIDGE=0 && focus_window || return 1
    /usr/bin/python3 "$here/accessibility.py" >"$TEST_DIR/accessibility.log" 2>&1
    local status=$?
    [ -n "${ZANTOR_E2E_SHOW_A11Y:-}" ] && cat "$TEST_DIR/accessibility.log" >&2
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    [ $status = 0 ] || fail "$(grep FAULT "$TEST_DIR/accessibility.log" || tail -n5 "$TEST_DIR/accessibility.log")"
}

# orca_said TEXT: Orca's log has it speaking TEXT, whole.
orca_said() { grep -qF "SPEECH OUTPUT: '$1'" "$TEST_DIR/orca.txt" 2>/dev/null; }

# The screen reader itself: what Orca says on focus, after a sum typed, when asked again (its
# where-am-I key) and after an error. Its speech goes to its debug log (orca_logged.py): Orca
# logs what it says whether or not a synthesizer runs, and speech-dispatcher is kept from
# starting (SPEECHD_CMD).
case_orca_speaks_the_display() {
    command -v orca >/dev/null || fail "missing orca: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_atspi || return 1
    # Orca's settings and speech-dispatcher's socket in the test's own directories.
    mkdir -p "$TEST_DIR/home" "$TEST_DIR/run" && chmod 700 "$TEST_DIR/run"
    # Orca is a GTK program too: without the bridge variable the harness sets for the program.
    env -u NO_AT_BRIDGE HOME="$TEST_DIR/home" XDG_RUNTIME_DIR="$TEST_DIR/run" SPEECHD_CMD=/bin/false \
        /usr/bin/python3 "$here/orca_logged.py" "$TEST_DIR/orca.txt" >"$TEST_DIR/orca.log" 2>&1 &
    local orca_pid=$!
    local status=0
    {
        wait_for "Orca to start" 20 orca_said 'Screen reader on.' &&
            start_app NO_AT_BRIDGE=0 && focus_window &&
            wait_for "Orca to read the display on focus" 10 orca_said 'Display is 0.00 statusbar.' &&
            type_keys 1 2 plus 3 Return &&
            wait_for "Orca to say the sum" 10 orca_said 'Display is 15.00' &&
            type_keys KP_Enter &&
            wait_for "Orca's where-am-I to read the sum again" 10 orca_said 'Display is 15.00 statusbar.' &&
            type_keys Escape 1 slash 0 Return &&
            wait_for "Orca to say the error" 10 orca_said 'Display is 0.00, function error' &&
            type_keys Escape 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p &&
            wait_for "Orca to say the payment" 10 orca_said 'Display is minus 599.55'
    } || status=1
    [ -n "${ZANTOR_E2E_SHOW_A11Y:-}" ] && grep 'SPEECH OUTPUT' "$TEST_DIR/orca.txt" >&2
    kill "$orca_pid" 2>/dev/null
    wait_for "Orca to end" 5 process_gone "$orca_pid" || kill -9 "$orca_pid" 2>/dev/null
    wait "$orca_pid" 2>/dev/null
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
