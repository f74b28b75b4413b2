# shellcheck shell=bash
# The context menu's Copy and Paste: listed first with their PC keys, as a screen reader finds
# them (atspi_dump.py), and doing what Ctrl+C and Ctrl+V do; a refused paste tells the reader.
# Uses the helpers of accessibility.sh and keyboard.sh. Sourced by run.sh.

# menu_choose LETTER: the menu opened with the right button, an item chosen by its mnemonic.
menu_choose() {
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys "$1"
    wait_for "the menu to close" 5 not_menu_open
}

# display_says WORDS: the display's accessible text holds WORDS.
display_says() {
    /usr/bin/python3 "$here/atspi_dump.py" 1 "status bar | $1" >"$TEST_DIR/display.txt" 2>&1
}

case_menu_copy_and_paste() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_atspi && start_app NO_AT_BRIDGE=0 && focus_window || return 1
    local status=0
    {
        right_click 150 140 && wait_for "the menu" 5 menu_open &&
            /usr/bin/python3 "$here/atspi_dump.py" 10 "menu item | Copy |" "menu item | Paste |" \
                >"$TEST_DIR/menu.txt" 2>&1 ||
            fail "the menu as read: $(grep 'menu item' "$TEST_DIR/menu.txt")"
    } || status=1
    if [ $status = 0 ]; then
        # The items in order, each with its mnemonic and its PC key.
        local items
        items=$(grep -o 'menu item | [^|]* |[^|]*| .*' "$TEST_DIR/menu.txt" | sed 's/ *$//' | head -n 2)
        [ "$items" = "$(printf '%s\n%s' 'menu item | Copy |  | c;;<Primary>c |' 'menu item | Paste |  | p;;<Primary>v |')" ] ||
            fail "the first items: $items" || status=1
        [ "$(grep -c 'menu item |' "$TEST_DIR/menu.txt")" = 8 ] ||
            fail "$(grep -c 'menu item |' "$TEST_DIR/menu.txt") items: $(grep 'menu item' "$TEST_DIR/menu.txt")" || status=1
    fi
    type_keys Escape
    wait_for "the menu to close" 5 not_menu_open || status=1
    {
        [ $status = 0 ] &&
            type_keys 1 2 period 5 && menu_choose c &&
            { wait_for "Copy's number" 5 clipboard_is 12.5 || fail "clipboard: '$(clipboard_text)'"; } &&
            expect_window_shows "Copy changes nothing" 1 2 . 5 &&
            type_keys plus && offer_clipboard '34' && menu_choose p &&
            expect_window_soon "12.5 + then Paste of 34" 1 2 . 5 + 3 4 &&
            offer_clipboard '1 234 567,89' && menu_choose p &&
            { wait_for "the refusal to be read" 5 display_says 'nothing pasted: not a number' ||
                fail "the display reads: $(grep 'status bar' "$TEST_DIR/display.txt")"; } &&
            expect_window_shows "a refused paste changes nothing" 1 2 . 5 + 3 4 &&
            type_keys equal &&
            wait_for "the display to be read again" 5 display_says 'Display is 46.50'
    } || status=1
    stop_processes "$ATSPI_PID"
    ATSPI_PID=""
    return $status
}
