# shellcheck shell=bash
# The keyboard map beside the accelerators, and the clipboard: main-keyboard sums, a financial
# key and a shifted label by their letters, Ctrl+C onto the X clipboard and Ctrl+V from it.
# Sourced by run.sh: the cases run as its own do, each in a session of its own.

# The sums typed on the main keyboard, by the characters the keys type (xdotool picks the key
# and the Shift that type each character).
case_main_keyboard_typed() {
    start_session wm && start_app && focus_window || return 1
    type_keys 1 2 plus 3 Return
    expect_window_soon "main row: 1 2 + 3 Enter" 1 2 + 3 = || return 1
    type_keys 7 asterisk 6 equal
    expect_window_soon "main row: 7 * 6 =" 1 2 + 3 = 7 x 6 = || return 1
    # The point of either mark, /, -, % and ^ (y^x).
    type_keys Escape 2 comma 5 slash 5 minus period 5 equal
    expect_window_soon "main row: 2,5 / 5 - .5 =" 1 2 + 3 = 7 x 6 = C 2 . 5 / 5 - . 5 = || return 1
    type_keys 2 asciicircum 1 0 equal
    expect_window_soon "main row: 2 ^ 10 =" 1 2 + 3 = 7 x 6 = C 2 . 5 / 5 - . 5 = 2 y^x 1 0 =
}

# A loan payment by the financial keys' letters; Shift with a letter for an orange label
# (Shift+P is P/YR); F2 from the accelerators still shifts the next letter.
case_map_letters_typed() {
    start_session nowm && start_app && focus_window || return 1
    type_keys 1 2 shift+p 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p
    local keys=(1 2 P/YR 3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT)
    expect_window_soon "12 Shift+P 360 N 6 I 100000 V 0 F P" "${keys[@]}" || return 1
    type_keys F2 v
    expect_window_soon "then F2 V (EFF%)" "${keys[@]}" EFF% || return 1
    # ctrl+m stores the number in M, escape clears, ctrl+r recalls it.
    type_keys ctrl+m Escape ctrl+r
    expect_window_soon "then Ctrl+M Esc Ctrl+R" "${keys[@]}" EFF% '->M' C RM
}

# clipboard_text: what the X clipboard holds now (empty when nothing answers).
clipboard_text() { timeout 3 xclip -o -selection clipboard 2>/dev/null; }

# offer_clipboard TEXT: xclip owns the clipboard with TEXT until another client takes it.
offer_clipboard() { printf '%s' "$1" | xclip -selection clipboard 2>/dev/null; }

# Ctrl+C and Ctrl+Insert put the shown number on the clipboard, in a program's spelling, and
# change nothing on the display.
case_copy_to_clipboard() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_app && focus_window || return 1
    type_keys 1 1 9 9 period 1 F5 Return ctrl+c
    wait_for "the copied number" 5 clipboard_is -1199.10 || fail "clipboard: '$(clipboard_text)'" || return 1
    expect_window_shows "the display after Ctrl+C" 1199.1 +/- = || return 1
    type_keys 1 period 2 e 1 0 0 Return ctrl+Insert
    wait_for "the copied exponent" 5 clipboard_is 1.20E100 || fail "clipboard: '$(clipboard_text)'"
}
clipboard_is() { [ "$(clipboard_text)" = "$1" ]; }

# Ctrl+V keys in a number from the clipboard as a new number; text that is no number changes
# no pixel, and Shift+Insert pastes too.
case_paste_from_clipboard() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_app && focus_window || return 1
    type_keys 5 plus
    offer_clipboard ' 1,234.5 '
    type_keys ctrl+v
    expect_window_soon "5 + then Ctrl+V of ' 1,234.5 '" 5 + 1234.5 || return 1
    local bad
    for bad in 'abc' '1.2.3' '' '12345678901234'; do
        offer_clipboard "$bad"
        type_keys ctrl+v
        # Nothing to wait for but the clipboard's answer, which would change the window.
        sleep 0.4
        expect_window_shows "Ctrl+V of '$bad' changes nothing" 5 + 1234.5 || return 1
    done
    offer_clipboard '-2.5e-3'
    type_keys shift+Insert
    expect_window_soon "Shift+Insert of '-2.5e-3'" 5 + 2.5 +/- E 3 +/- || return 1
    type_keys Return
    expect_window_soon "then Enter" 5 + 2.5 +/- E 3 +/- =
}

# A text is read whole, NUL and all: a number followed by a NUL and words is no number, and
# changes no pixel (cut at the NUL it would key in 42).
case_paste_with_a_nul() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_app && focus_window || return 1
    type_keys 5 plus
    printf '42\0 not a number' | xclip -selection clipboard 2>/dev/null
    [ "$(clipboard_text | od -An -c | tr -d ' \n')" = '42\0notanumber' ] ||
        fail "xclip does not serve the NUL: '$(clipboard_text | od -An -c)'" || return 1
    type_keys ctrl+v
    sleep 0.4
    expect_window_shows "Ctrl+V of '42\\0 not a number' changes nothing" 5 + || return 1
    # The same text without the NUL's tail is taken.
    printf '42' | xclip -selection clipboard 2>/dev/null
    type_keys ctrl+v
    expect_window_soon "then Ctrl+V of '42'" 5 + 42
}

# Keys typed at once after Ctrl+V wait for the clipboard's answer and come after the paste:
# with 5 on the clipboard, Ctrl+V + 3 = gives 8, every time (the sums alternate, so that no
# run can be taken for the one before it).
case_paste_keeps_its_place() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_app && focus_window || return 1
    offer_clipboard 5
    reference "$TEST_DIR/eight.png" 5 + 3 = || return 1
    reference "$TEST_DIR/two.png" 5 - 3 = || return 1
    local run sign picture
    for run in $(seq 1 30); do
        if [ $((run % 2)) = 1 ]; then sign=plus picture=eight; else sign=minus picture=two; fi
        xdotool key --delay 0 Escape ctrl+v "$sign" 3 equal
        cp "$TEST_DIR/$picture.png" "$TEST_DIR/expected.png"
        window_becomes "run $run: Ctrl+V $sign 3 = typed at once" 10 || return 1
    done
}

# Alt+X among the keys that wait for a paste closes the window after the paste, and the
# program ends as it always does.
case_paste_then_exit_at_once() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm && start_app && focus_window || return 1
    offer_clipboard 5
    xdotool key --delay 0 ctrl+v 3 alt+x
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "Alt+X typed at once after Ctrl+V: exit code $EXIT_CODE"
}

# tooltip_shown: a tooltip window of the program is on the screen.
tooltip_shown() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}

# A key tip names the PC keys of the key under a resting pointer, once the pointer has moved;
# a click goes through to the key and takes the tip away.
case_key_tip() {
    start_session nowm && start_app || return 1
    # The window came up under the pointer, which has not moved: no tip.
    sleep 1
    ! tooltip_shown || fail "a tip came up under a pointer that never moved" || return 1
    local xy
    xy=$(key_centre PV) || return 1
    # shellcheck disable=SC2086
    xdotool mousemove --window "$WID" $xy mousemove_relative 1 1
    wait_for "the key tip" 5 tooltip_shown || return 1
    xdotool click 1
    wait_for "the tip to go" 5 tooltip_absent || return 1
    expect_window_soon "PV clicked under its tip" PV
}
tooltip_absent() { ! tooltip_shown; }

# With a layout that types no Latin letters, the letters of the map and of Ctrl+C are read
# from the Latin layout's letter on the same key, as the PC reads them.
case_cyrillic_layout_letters() {
    command -v xclip >/dev/null || fail "missing xclip: run scripts/install-deps.sh e2e" || return 1
    start_session nowm || return 1
    setxkbmap -layout us,ru || fail "setxkbmap could not load the layouts" || return 1
    start_app && focus_window || return 1
    # The N key types te and the V key em in the Russian group.
    type_keys 5 Cyrillic_te 2 Cyrillic_em
    expect_window_soon "5 N 2 PV typed in Russian" 5 N 2 PV || return 1
    type_keys ctrl+Cyrillic_es
    wait_for "the copied number" 5 clipboard_is 2.00 || fail "clipboard: '$(clipboard_text)'"
}
