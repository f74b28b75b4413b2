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
