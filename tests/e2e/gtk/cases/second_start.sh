# shellcheck shell=bash
# A second start while a dialog is open: the running calculator comes forward, and its modal
# dialog with it, on top and with the keyboard; one dialog only, and the calculator works
# again once the dialog is closed.

# second_start_over_dialog WM TITLE KEYS: opens the dialog titled TITLE with KEYS typed on
# the calculator, starts the program again and checks what the user is left with.
second_start_over_dialog() {
    local wm=$1 title=$2 opener=$3
    start_session "$wm" && start_app && focus_window || return 1
    type_keys "$opener"
    wait_for "$title" 5 window_present "$title" || return 1
    local dialog
    dialog=$(window_named "$title")

    local code=0
    timeout 10 "$PROGRAM" >"$TEST_DIR/second.log" 2>&1 || code=$?
    [ "$code" = 0 ] || fail "second start: exit code $code" || return 1
    wait_for "$title to come on top" 5 stacked_above "$dialog" "$WID" ||
        fail "$title ($(printf 0x%x "$dialog")) is not above the calculator" \
            "($(printf 0x%x "$WID")); bottom to top: $(stacking)" || return 1
    wait_for "$title to get the keyboard" 5 has_focus "$dialog" ||
        fail "the keyboard is on $(xdotool getwindowfocus 2>/dev/null), not on $title ($dialog)" ||
        return 1
    # What opens a second box when the keyboard is on the calculator: the menu key, then the
    # About item's mnemonic.
    type_keys Menu a
    sleep 0.3
    local dialogs all
    dialogs=$(dialog_count "$title")
    all=$(dialog_count '(About|Licence agreement)')
    [ "$dialogs" = 1 ] && [ "$all" = 1 ] ||
        fail "$all dialogs, $dialogs titled $title" || return 1
    ! menu_open || fail "the menu key opened the calculator's menu behind $title" || return 1
    type_keys Return
    wait_for "Enter to close $title" 5 window_absent "$title" || return 1

    click_keys 7 + 8 = || return 1
    expect_window_soon "the calculator after $title closed" 7 + 8 =
}
case_second_start_about_without_wm() { second_start_over_dialog nowm About alt+slash; }
case_second_start_about_with_wm() { second_start_over_dialog wm About alt+slash; }
case_second_start_licence_without_wm() { second_start_over_dialog nowm 'Licence agreement' alt+l; }
case_second_start_licence_with_wm() { second_start_over_dialog wm 'Licence agreement' alt+l; }

dialog_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }
