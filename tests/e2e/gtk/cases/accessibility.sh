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

ORCA_PID=""

# start_orca: Orca on the test's accessibility bus, its speech going to its debug log
# (orca_logged.py): Orca logs what it says whether or not a synthesizer runs, and
# speech-dispatcher is kept from starting (SPEECHD_CMD). Then the program, focused, once Orca
# has read the display.
start_orca() {
    command -v orca >/dev/null || fail "missing orca: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_atspi || return 1
    # Orca's settings and speech-dispatcher's socket in the test's own directories.
    mkdir -p "$TEST_DIR/home" "$TEST_DIR/run" && chmod 700 "$TEST_DIR/run"
    # Orca is a GTK program too: without the bridge variable the harness sets for the program.
    env -u NO_AT_BRIDGE HOME="$TEST_DIR/home" XDG_RUNTIME_DIR="$TEST_DIR/run" SPEECHD_CMD=/bin/false \
        /usr/bin/python3 "$here/orca_logged.py" "$TEST_DIR/orca.txt" >"$TEST_DIR/orca.log" 2>&1 &
    ORCA_PID=$!
    wait_for "Orca to start" 20 orca_said 'Screen reader on.' &&
        start_app NO_AT_BRIDGE=0 && focus_window &&
        wait_for "Orca to read the display on focus" 10 orca_said 'Display is 0.00 statusbar.'
}

stop_orca() {
    [ -n "${ZANTOR_E2E_SHOW_A11Y:-}" ] && grep 'SPEECH OUTPUT' "$TEST_DIR/orca.txt" >&2
    kill "$ORCA_PID" 2>/dev/null
    wait_for "Orca to end" 5 process_gone "$ORCA_PID" || kill -9 "$ORCA_PID" 2>/dev/null
    wait "$ORCA_PID" 2>/dev/null
    ORCA_PID=""
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
}

# What Orca said since the mark, one spoken text a line (its echo of the keys included).
ORCA_MARK=0
orca_mark() { ORCA_MARK=$(wc -l <"$TEST_DIR/orca.txt"); }
orca_spoken_since_mark() {
    tail -n +"$((ORCA_MARK + 1))" "$TEST_DIR/orca.txt" |
        sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[\{0,1\}{'established.*/\1/p"
}
orca_said_since_mark() { orca_spoken_since_mark | grep -qxF "$1"; }

# orca_says_after WHAT SPOKEN KEY...: types the keys and waits for Orca to say SPOKEN, whole,
# after them.
orca_says_after() {
    local what=$1 spoken=$2
    shift 2
    orca_mark
    type_keys "$@" && wait_for "Orca to say $what" 10 orca_said_since_mark "$spoken"
}

# The screen reader itself: what Orca says on focus, after a sum typed, when asked again (its
# where-am-I key) and after an error.
case_orca_speaks_the_display() {
    local status=0
    {
        start_orca &&
            orca_says_after "the sum" 'Display is 15.00' 1 2 plus 3 Return &&
            orca_says_after "the sum again, on where-am-I" 'Display is 15.00 statusbar.' KP_Enter &&
            orca_says_after "the error" 'Display is 0.00, function error' Escape 1 slash 0 Return &&
            orca_says_after "the payment" 'Display is minus 599.55' \
                Escape 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p
    } || status=1
    stop_orca
    return $status
}

# Each change of the display is said once, in its new words only: not again through the text's
# own events (after a command key such as Ctrl+M), nor the old words first (after Backspace).
case_orca_says_each_display_once() {
    local status=0
    {
        start_orca &&
            orca_says_after "5.00 after Ctrl+M" 'Display is 5.00' 5 ctrl+m && sleep 1 &&
            said_once 'Display is 5.00' &&
            orca_says_after "123" 'Display is 123' Escape 1 2 3 &&
            orca_says_after "12 after Backspace" 'Display is 12' BackSpace && sleep 1 &&
            said_once 'Display is 12' && never_said 'Display is 123'
    } || status=1
    stop_orca
    return $status
}
said_once() {
    local count
    count=$(orca_spoken_since_mark | grep -cxF "$1")
    [ "$count" = 1 ] || fail "Orca said '$1' $count times: $(orca_spoken_since_mark | tr '\n' '|')"
}
never_said() {
    ! orca_said_since_mark "$1" || fail "Orca said '$1': $(orca_spoken_since_mark | tr '\n' '|')"
}

# The keys reached from the keyboard: Tab enters them from the display, the arrows move by row
# and column, Shift+Tab goes back, and Orca says each key's name as it takes the focus; Space
# presses the key (the display keeps its words for when the reader comes back to it).
case_orca_says_each_key_on_focus() {
    local status=0
    {
        start_orca &&
            orca_says_after "N on Tab" 'N, number of periods; orange: xP/YR, times periods per year push button.' Tab &&
            orca_says_after "I/YR on Right" 'I/YR, interest per year; orange: NOM%, nominal rate push button.' Right &&
            orca_says_after "MU on Down" 'MU, markup push button.' Down &&
            orca_says_after "INPUT on Left" 'INPUT push button.' Left &&
            orca_says_after "FV on Shift+Tab" 'FV, future value; orange: AMORT, amortization push button.' shift+Tab &&
            orca_says_after "the display on Shift+Tab from the first key" 'Display is 0.00 statusbar.' \
                shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab &&
            orca_says_after "the last key on Shift+Tab from the display" 'plus; orange: x squared push button.' shift+Tab &&
            orca_says_after "the display on Tab from the last key" 'Display is 0.00 statusbar.' Tab
    } || status=1
    stop_orca
    return $status
}

# orca_said_raw_since_mark TEXT: a spoken text that begins with TEXT (one that runs over
# several lines too) since the mark.
orca_said_raw_since_mark() {
    tail -n +"$((ORCA_MARK + 1))" "$TEST_DIR/orca.txt" | grep -qF "SPEECH OUTPUT: '$1"
}

# The boxes are dialogs: About's texts are read as it opens; the licence's text is named and
# its caret starts at its beginning, so its first line is read when the reader gets there.
# Escape closes both.
case_orca_reads_the_boxes() {
    local status=0
    {
        start_orca && orca_mark && type_keys alt+slash &&
            wait_for "Orca to read About as it opens" 10 orca_said_raw_since_mark \
                'About dialog PC Zantor simulator Build date: Jan 21 2003 A pocket financial calculator' &&
            type_keys Escape && wait_for "About to close with Escape" 5 window_absent About &&
            focus_window &&
            orca_says_after "the licence box" 'Licence agreement dialog.' alt+l &&
            orca_says_after "the licence's text by name" 'Licence agreement read only text.' Tab &&
            wait_for "Orca to read the text's first line" 5 orca_said_since_mark \
                'PC Zantor - Licence agreement.' &&
            type_keys Escape &&
            wait_for "the licence to close with Escape" 5 window_absent 'Licence agreement'
    } || status=1
    stop_orca
    return $status
}
