# shellcheck shell=bash disable=SC2154  # window: set by run.sh
# The keyboard map beside the accelerator table, and the clipboard, in the Win32 program:
# main-keyboard sums through WM_CHAR, a financial key and a shifted label by their letters,
# Ctrl+C onto the clipboard (which Wine hands to the X clipboard) and Ctrl+V from it.
# Sourced by run.sh once no copy of the program runs; the checks run as it is sourced, on a
# copy they start and end with Alt+X.

clipboard_text() { timeout 3 xclip -o -selection clipboard 2>/dev/null || true; }
offer_clipboard() { printf '%s' "$1" | xclip -selection clipboard 2>/dev/null; }

clipboard_is() { [ "$(clipboard_text)" = "$1" ]; }
# Waits up to 5 s for the clipboard to hold $1.
clipboard_becomes() { POLL=0.1 poll 5 clipboard_is "$1"; }

open_program
focus "$window"
xdotool key --delay 30 1 2 plus 3 Return
mapped=(1 2 + 3 "=")
expect_display "main-row 1 2 + 3 Enter gives the keys' sum" "${mapped[@]}"
xdotool key --delay 30 7 asterisk 6 equal
mapped+=(7 × 6 "=")
expect_display "main-row 7 * 6 = gives the keys' product" "${mapped[@]}"

# Letters for the financial keys, Shift+P for P/YR (the orange label over PMT).
xdotool key --delay 30 Escape 1 2 shift+p 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p
mapped+=(C 1 2 P/YR 3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT)
expect_display "letters and Shift+letter press N, I/YR, PV, FV, PMT and P/YR" "${mapped[@]}"

if command -v xclip >/dev/null; then
  xdotool key --delay 30 Escape 1 1 9 9 period 1 F5 Return ctrl+c
  mapped+=(C 1199.1 +/- "=")
  if clipboard_becomes -1199.10; then
    ok "Ctrl+C puts the shown number on the clipboard as -1199.10"
  else
    not_ok "Ctrl+C puts the shown number on the clipboard as -1199.10" "it holds '$(clipboard_text)'"
  fi
  expect_display "Ctrl+C changes nothing on the display" "${mapped[@]}"

  offer_clipboard ' 1,234.5 '
  xdotool key ctrl+v
  mapped+=(1234.5)
  expect_display "Ctrl+V keys in ' 1,234.5 ' as a new number" "${mapped[@]}"
  offer_clipboard 'abc'
  xdotool key ctrl+v
  sleep 0.5 # nothing to wait for: the display must stay as it is
  expect_display "Ctrl+V of 'abc' changes nothing" "${mapped[@]}"
  # The text is read whole, to the block's terminator: a NUL inside makes it no number.
  printf '42\0 not a number' | xclip -selection clipboard 2>/dev/null
  xdotool key ctrl+v
  sleep 0.5 # nothing to wait for: the display must stay as it is
  expect_display "Ctrl+V of '42\\0 not a number' changes nothing" "${mapped[@]}"
  # The clipboard is read once Ctrl+V's message is done, and the keys typed meanwhile wait
  # for the paste: 5 + 3 = with no delay is 8, every time.
  offer_clipboard 5
  pasted_in_order=true
  for run in 1 2 3 4 5 6 7 8 9 10; do
    if [ $((run % 2)) = 1 ]; then sign=plus sum=(C 5 + 3 "="); else sign=minus sum=(C 5 - 3 "="); fi
    xdotool key --delay 0 Escape ctrl+v "$sign" 3 equal
    reference "$work/expected.png" "${mapped[@]}" "${sum[@]}"
    window_shows_soon "$window" "$work/expected.png" 5 || { pasted_in_order=false; break; }
  done
  if $pasted_in_order; then
    ok "keys typed with no delay after Ctrl+V come after the paste (10 runs)"
  else
    not_ok "keys typed with no delay after Ctrl+V come after the paste" "run $run: $DIFFERENCE pixels differ"
  fi
  mapped+=("${sum[@]}")
else
  not_ok "the clipboard checks" "xclip is missing: run scripts/install-deps.sh e2e"
fi

# A key tip: a popup of the program without a title, once the pointer has moved onto a key
# and rests there; a click goes through to the key and takes the tip away.
tip_shown() { [ -n "$(program_windows '^$')" ]; }
tip_gone() { ! tip_shown; }
wait_for_tip() { POLL=0.1 poll 5 "tip_$1"; }
xdotool key Escape
mapped+=(C)
key_xy PV
xdotool mousemove --window "$window" "$KEY_X" "$KEY_Y" mousemove_relative 1 1
if wait_for_tip shown; then
  ok "a pointer resting on a key shows its key tip"
else
  not_ok "a pointer resting on a key shows its key tip"
fi
xdotool click 1
mapped+=(PV)
if wait_for_tip gone; then ok "a click takes the key tip away"; else not_ok "a click takes the key tip away"; fi
expect_display "a click under the key tip presses the key" "${mapped[@]}"

focus "$window"
xdotool key alt+x
expect_exit_zero "Alt+X still exits after the keyboard map's checks"
