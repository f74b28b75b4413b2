# shellcheck shell=bash
# shellcheck disable=SC2154  # window, win_x, win_y, X, Y, WIDTH, HEIGHT: the runner's;
# clipboard_text, opens_menu, right_click, choose_keep, kept_folder: the runner's and the
# other cases'
# The window "PC Zantor tape": Ctrl+T opens it beside the face, as tall as the face; after
# the loan its list ends with the payment and the registers show PV; Copy tape puts the lines
# on the clipboard, a tab between keys and result, and Save tape... into a file; it follows
# the face when dragged; the menu's Clear tape empties it; Escape closes it.

tape_lists() { timeout 20 wine "$msaa_probe" lists 'PC Zantor tape' 2>>"$work/wine.log" | tr -d '\r'; }
tape_lists_hold() { tape_lists | grep -q "$1"; }

case_tape_window() {
  open_program
  focus "$window"
  xdotool key ctrl+t
  local tape
  if ! tape=$(wait_for_window '^PC Zantor tape$' 10); then
    not_ok "Ctrl+T opens the window 'PC Zantor tape'" "no window"
    return 0
  fi
  ok "Ctrl+T opens the window 'PC Zantor tape'"
  window_geometry "$tape"
  if [ "$X" -ge $((win_x + 314)) ] && [ "$Y" -ge "$win_y" ] && [ "$((Y + HEIGHT))" -le $((win_y + 560 + 1)) ]; then
    ok "the tape window stands to the right of the face, no taller than it ($X, $Y, $WIDTH x $HEIGHT)"
  else
    not_ok "the tape window stands to the right of the face, no taller than it" \
      "at ($X, $Y), $WIDTH x $HEIGHT; the face at ($win_x, $win_y)"
  fi

  focus "$window"
  xdotool key --delay 30 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p
  if POLL=0.2 poll 10 tape_lists_hold '^list 1 .*-599\.55$'; then
    ok "after the loan the tape's last line gives the payment, -599.55"
  else
    not_ok "after the loan the tape's last line gives the payment, -599.55" "$(tape_lists | grep '^list 1' | tail -n 2 | tr '\n' '|')"
  fi
  if tape_lists | grep -q '^list 2 PV 100,000\.00$'; then
    ok "the registers show PV 100,000.00"
  else
    not_ok "the registers show PV 100,000.00" "$(tape_lists | grep '^list 2' | head -n 5 | tr '\n' '|')"
  fi

  # A click on the tape's list makes the window the active one, as a user does.
  xdotool mousemove --window "$tape" 60 60 click 1
  xdotool key alt+c
  copied_payment() { clipboard_text | grep -q "$(printf '\t')-599\.55"; }
  if POLL=0.2 poll 5 copied_payment; then
    ok "Copy tape puts the lines on the clipboard, a tab before each result"
  else
    not_ok "Copy tape puts the lines on the clipboard, a tab before each result" "$(clipboard_text | tail -n 2 | tr '\n' '|')"
  fi

  # Save tape... asks where, in the system's save box, and writes the lines there: a name
  # with a letter beyond ASCII comes back whole from the box, not in the ANSI code page.
  local saved=$work/saved-tape-café.txt
  rm -f "$saved"
  xdotool mousemove --window "$tape" 60 60 click 1
  xdotool key alt+s
  local box
  if box=$(wait_for_window '^Save As$' 15); then
    focus "$box"
    xdotool type --delay 20 "$(winepath -w "$saved" 2>/dev/null)"
    xdotool key Return
    saved_payment() { grep -q -- '-599\.55' "$saved" 2>/dev/null; }
    if POLL=0.2 poll 10 saved_payment; then
      ok "Save tape... writes the tape's lines to the file chosen, its name beyond ASCII"
    else
      not_ok "Save tape... writes the tape's lines to the file chosen, its name beyond ASCII" "$(ls "$work" | grep -a saved-tape; head -c 200 "$saved" 2>/dev/null)"
    fi
  else
    not_ok "Save tape... writes the tape's lines to the file chosen, its name beyond ASCII" "no save box"
  fi

  # Dragged by its body, the face takes the tape window along.
  window_geometry "$tape"
  local tape_x=$X tape_y=$Y
  xdotool mousemove --window "$window" 150 5 mousedown 1
  xdotool mousemove_relative --sync 40 30
  xdotool mouseup 1
  tape_followed() {
    window_geometry "$tape"
    [ "$X" = $((tape_x + 40)) ] && [ "$Y" = $((tape_y + 30)) ]
  }
  if POLL=0.1 poll 3 tape_followed; then
    ok "the tape window follows the face when it is dragged"
  else
    not_ok "the tape window follows the face when it is dragged" "at ($X, $Y), was ($tape_x, $tape_y)"
  fi

  # The menu's Clear tape empties the list.
  if opens_menu right_click; then
    xdotool key l
    tape_empty() { ! tape_lists | grep -q '^list 1 '; }
    if POLL=0.2 poll 5 tape_empty; then
      ok "the menu's Clear tape empties the tape window's list"
    else
      not_ok "the menu's Clear tape empties the tape window's list" "$(tape_lists | grep -c '^list 1 ') lines"
    fi
  else
    not_ok "the menu's Clear tape empties the tape window's list" "no menu"
  fi

  xdotool mousemove --window "$tape" 60 60 click 1
  xdotool key Escape
  if wait_for_no_window '^PC Zantor tape$'; then
    ok "Escape closes the tape window"
  else
    not_ok "Escape closes the tape window"
  fi
  expect_display "the face still shows the payment" 3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the tape window's checks"
}

# While the machine is kept, a tape window left open opens again at the next start, with
# its lines; with keeping off again, a start shows none.
case_tape_window_kept_open() {
  open_program
  if ! choose_keep yes; then
    not_ok "a tape window left open opens again while the machine is kept" "keeping could not be turned on"
    return 0
  fi
  focus "$window"
  xdotool key --delay 30 7 plus ctrl+t
  wait_for_window '^PC Zantor tape$' 10 >/dev/null || true
  focus "$window"
  xdotool key alt+q
  wait_for_exit "$last_pid"
  open_program
  if wait_for_window '^PC Zantor tape$' 10 >/dev/null && POLL=0.2 poll 5 tape_lists_hold '^list 1 7 +: 7\.00$'; then
    ok "a tape window left open opens again, with its lines, while the machine is kept"
  else
    not_ok "a tape window left open opens again, with its lines, while the machine is kept" \
      "$(tape_lists | head -n 3 | tr '\n' '|')"
  fi
  choose_keep no || not_ok "keeping turned off again"
  focus "$window"
  xdotool key alt+q
  wait_for_exit "$last_pid"
  rm -rf "$kept_folder"
  open_program
  sleep 1 # nothing to wait for: no tape window may come
  if [ -z "$(program_windows '^PC Zantor tape$')" ]; then
    ok "with keeping off a start shows no tape window"
  else
    not_ok "with keeping off a start shows no tape window"
  fi
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the kept tape window's checks"
}
