# shellcheck shell=bash
# shellcheck disable=SC2154  # window: the runner's; probe, clipboard_*, offer_clipboard,
# opens_menu, right_click: the runner's and the other cases'
# Copy and Paste in the context menu, chosen by their mnemonics: Copy puts the shown number
# on the clipboard, Paste keys the clipboard's number in, and a refused paste changes nothing
# and tells a screen reader so.

display_says() { [ "$(probe name 1)" = "$1" ]; }

case_menu_copy_and_paste() {
  open_program
  focus "$window"
  xdotool key --delay 30 1 2 3 4 Return
  local keyed=(1 2 3 4 "=")
  if opens_menu right_click; then
    xdotool key c
    if clipboard_becomes 1234.00; then
      ok "the menu's Copy puts the shown number on the clipboard"
    else
      not_ok "the menu's Copy puts the shown number on the clipboard" "it holds '$(clipboard_text)'"
    fi
  else
    not_ok "the menu's Copy puts the shown number on the clipboard" "no menu"
  fi

  offer_clipboard 56
  if opens_menu right_click; then
    xdotool key p
    keyed+=(56)
    expect_display "the menu's Paste keys in the clipboard's number" "${keyed[@]}"
  else
    not_ok "the menu's Paste keys in the clipboard's number" "no menu"
  fi

  offer_clipboard 'abc'
  if opens_menu right_click; then
    xdotool key p
    if POLL=0.2 poll 5 display_says "nothing pasted: not a number"; then
      ok "a refused paste from the menu tells a screen reader 'nothing pasted: not a number'"
    else
      not_ok "a refused paste from the menu tells a screen reader 'nothing pasted: not a number'" \
        "the display says '$(probe name 1)'"
    fi
    expect_display "a refused paste from the menu changes nothing" "${keyed[@]}"
  else
    not_ok "a refused paste from the menu changes nothing" "no menu"
  fi
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the menu's Copy and Paste"
}
