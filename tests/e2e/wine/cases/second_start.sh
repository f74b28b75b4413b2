# shellcheck shell=bash
# shellcheck disable=SC2154  # work, window, last_pid, code: the runner's
# A second start while a dialog is open, without and with a window manager: the running
# calculator comes forward with its modal dialog on top and holding the keyboard, no second
# dialog can be opened behind it, Enter closes it, and the calculator then works again.
# Runs when no copy of the program is running; leaves none running.

wm_pid=""
start_wm() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}
stop_wm() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  wm_pid=""
}

# The top-level windows from the bottom of the stack to its top: the window manager's list
# when one runs, the root window's children otherwise (xwininfo lists them top first).
stacking() {
  if [ -n "$wm_pid" ]; then
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g'
  else
    xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | tac | tr '\n' ' '
  fi
}

# stacked_above A B: window A lies above window B.
stacked_above() {
  local w at=0 a=-1 b=-1
  for w in $(stacking); do
    [ "$((w))" = "$(($1))" ] && a=$at
    [ "$((w))" = "$(($2))" ] && b=$at
    at=$((at + 1))
  done
  [ "$a" -ge 0 ] && [ "$b" -ge 0 ] && [ "$a" -gt "$b" ]
}

# second_start_over_dialog WM TITLE KEYS: opens the dialog titled TITLE with KEYS typed on
# the calculator (WM is wm or nowm), starts the program again and checks what is left.
second_start_over_dialog() {
  local wm=$1 title=$2 opener=$3
  local what="a second start over $title ($wm)" dialog first
  if [ "$wm" = wm ] && ! start_wm; then
    not_ok "$what" "openbox did not start"
    return 0
  fi
  open_program
  first=$last_pid
  if [ "$wm" = wm ]; then xdotool windowactivate --sync "$window"; else focus "$window"; fi
  xdotool key "$opener"
  if dialog=$(wait_for_window "^$title\$" 10); then
    start_program
    wait_for_exit "$last_pid" 20
    if [ "$code" = 0 ]; then ok "$what exits with 0"; else not_ok "$what exits with 0" "exit $code"; fi
    if stacked_above "$dialog" "$window"; then
      ok "$what leaves the dialog on top"
    else
      not_ok "$what leaves the dialog on top" "bottom to top: $(stacking)"
    fi
    # With the keyboard on the calculator, the menu key opens its menu and A its About item,
    # a second About box over the first.
    xdotool key Menu
    sleep 0.3
    xdotool key a
    sleep 0.5 # nothing may open: nothing to wait for but time
    local dialogs all
    dialogs=$(program_windows "^$title\$" | wc -l)
    all=$(program_windows '^(About|Licence agreement)$' | wc -l)
    if [ "$dialogs" = 1 ] && [ "$all" = 1 ]; then
      ok "$what keeps the keyboard on the dialog: one dialog only"
    else
      not_ok "$what keeps the keyboard on the dialog: one dialog only" \
        "$all dialogs, $dialogs titled $title"
    fi
    xdotool key Return
    if wait_for_no_window "^$title\$" 5; then
      ok "$what: Enter closes the dialog"
      for k in 7 + 8 =; do click_key "$k"; done
      expect_display "$what: the calculator works after the dialog closed" 7 + 8 =
    else
      not_ok "$what: Enter closes the dialog"
    fi
  else
    not_ok "$what" "$opener opened no $title"
  fi
  # Whatever was left open, the program goes.
  kill "$first" 2>/dev/null || true
  wait_for_exit "$first" 10
  wait_for_no_window '^PC Zantor$' 10 || true
  stop_wm
}
case_second_start_about_without_wm() { second_start_over_dialog nowm About alt+slash; }
case_second_start_about_with_wm() { second_start_over_dialog wm About alt+slash; }
case_second_start_licence_without_wm() { second_start_over_dialog nowm 'Licence agreement' alt+l; }
case_second_start_licence_with_wm() { second_start_over_dialog wm 'Licence agreement' alt+l; }
