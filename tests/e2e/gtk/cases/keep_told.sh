# shellcheck shell=bash
# A kept machine that cannot be kept is told in a box, once, naming the file and the system's
# reason, read here as a screen reader reads it (atspi_dump.py); the check item then shows that
# nothing is kept. As root a folder's mode stops no write: a read-only place is a read-only
# bind mount, a full one a tiny tmpfs, each in a mount namespace of the program's own.
# Uses the helpers of kept_machine.sh, accessibility.sh and menu_clipboard.sh. Sourced by run.sh.

# The box: the window called "PC Zantor" that is not the face's.
box_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^PC Zantor$' 2>/dev/null); do
        [ "$w" != "$WID" ] && { echo "$w"; return 0; }
    done
    return 1
}
box_open() { box_window >/dev/null; }
box_closed() { ! box_open; }

# box_reads TEXT...: the box is open and a screen reader finds each TEXT in it.
box_reads() {
    wait_for "the box" 10 box_open || return 1
    /usr/bin/python3 "$here/atspi_dump.py" 10 "alert | " "$@" >"$TEST_DIR/box.txt" 2>&1 ||
        fail "the box as read: $(grep -A6 'alert' "$TEST_DIR/box.txt" || tail -n2 "$TEST_DIR/box.txt")"
}

# close_box: OK by Enter, with the keyboard given to the box.
close_box() {
    xdotool windowfocus --sync "$(box_window)" 2>/dev/null
    type_keys Return
    wait_for "the box to close" 5 box_closed
}

# keep_item_is STATE: the keep item read from the open menu is ticked (checked) or not (empty).
keep_item_is() { check_item_is "Keep the machine when closed" "$1"; }

# check_item_is TEXT STATE: the check item TEXT, read from the open menu, is ticked (checked)
# or not (empty).
check_item_is() {
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    /usr/bin/python3 "$here/atspi_dump.py" 10 "check menu item | $1" >"$TEST_DIR/menu.txt" 2>&1
    type_keys Escape
    wait_for "the menu to close" 5 not_menu_open || return 1
    local line
    line=$(grep "check menu item | $1" "$TEST_DIR/menu.txt" | sed 's/ *$//')
    case "$2,$line" in
        checked,*"| checked") ;;
        ,*"|") ;;
        *) fail "the keep item reads: '$line'" ;;
    esac
}

# in_own_mounts FOLDER SETUP: PROGRAM becomes a script that starts the program in a mount
# namespace of its own after SETUP (shell words, with $0 the folder) has run there.
in_own_mounts() {
    cat >"$TEST_DIR/own_mounts.sh" <<SCRIPT
#!/bin/sh
exec unshare -m --propagation private sh -c '$2 && exec "\$1"' "$1" "$PROGRAM"
SCRIPT
    chmod +x "$TEST_DIR/own_mounts.sh"
    PROGRAM=$TEST_DIR/own_mounts.sh
}

# keeping_fails WHAT SETUP REASON: keeping on in a place SETUP spoils; two keys; the save a
# second later fails: one box, the item unticked, and no box for later keys.
keeping_fails() {
    local what=$1 setup=$2 reason=$3
    command -v unshare >/dev/null || fail "missing unshare (util-linux)" || return 1
    start_session wm && start_atspi || return 1
    local folder status=0
    folder=$(kept_folder)
    mkdir -p "$folder" && printf 'keepMachine yes\n' >"$folder/settings"
    local program=$PROGRAM
    in_own_mounts "$folder" "$setup"
    start_app NO_AT_BRIDGE=0
    local started=$?
    PROGRAM=$program
    {
        [ $started = 0 ] && focus_window && type_keys 4 2 &&
            box_reads "The machine could not be kept." "$folder/machine.state: $reason" \
                "Keeping is off until it is chosen again in the menu." &&
            close_box && keep_item_is "" &&
            type_keys plus 1 equal && sleep 2 &&
            { box_closed || fail "a second box for the later keys"; } &&
            { [ "$(grep -c "$reason" "$TEST_DIR/app.log")" = 1 ] || fail "standard error: $(cat "$TEST_DIR/app.log")"; } &&
            expect_window_shows "the keys still work ($what)" 4 2 + 1 =
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
case_kept_machine_read_only_folder_told() {
    keeping_fails "read-only" 'mount --bind -o ro "$0" "$0"' "Read-only file system"
}
case_kept_machine_full_folder_told() {
    keeping_fails "full" \
        'mount -t tmpfs -o size=8k tmpfs "$0" && printf "keepMachine yes\n" >"$0/settings" && { cat /dev/zero >"$0/fill" 2>/dev/null; true; }' \
        "No space left on device"
}

# The configuration place is a file: the start says nothing; ticking the item tells why it
# cannot keep anything there, and the item stays unticked.
case_kept_machine_config_path_a_file_told() {
    start_session wm && start_atspi || return 1
    mkdir -p "$XDG_CONFIG_HOME" && printf 'not a folder\n' >"$(kept_folder)"
    local status=0
    {
        start_app NO_AT_BRIDGE=0 && focus_window &&
            { box_closed || fail "a box at the start"; } &&
            right_click 150 140 && wait_for "the menu" 5 menu_open && type_keys k &&
            box_reads "The machine cannot be kept there." "$(kept_folder)/settings: Not a directory" &&
            close_box && keep_item_is "" &&
            { [ ! -s "$TEST_DIR/app.log" ] || grep -q 'settings: Not a directory' "$TEST_DIR/app.log"; } ||
            fail "standard error: $(cat "$TEST_DIR/app.log")"
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
