# shellcheck shell=bash
# shellcheck disable=SC2154  # window, last_pid: the runner's
# A second start while a dialog is open, without and with a window manager: the running
# calculator comes forward with its modal dialog on top and holding the keyboard, no second
# dialog can be opened behind it, Enter closes it, and the calculator then works again. And
# the window manager's close (the close box) closes either box.
# Each case starts its own copy; the runner ends what is left of it.

# second_start_over_dialog WM TITLE KEYS: starts the program (under openbox when WM is wm),
# opens the dialog titled TITLE with KEYS typed on the calculator, starts the program again
# and checks what the user is left with.
second_start_over_dialog() {
  local wm=$1 title=$2 opener=$3
  local what="a second start over $title ($wm)"
  if [ "$wm" = wm ] && ! start_wm; then
    not_ok "$what" "openbox did not start"
    stop_window_manager
    return 0
  fi
  open_program
  if [ "$wm" = nowm ]; then
    focus "$window"
  elif ! { wait_for "openbox to manage the window" 10 managed "$window" &&
    xdotool windowactivate --sync "$window" >/dev/null 2>&1; }; then
    not_ok "$what" "openbox did not take the window"
    stop_window_manager
    return 0
  fi
  xdotool key "$opener"
  local dialog
  if dialog=$(wait_for_window "^$title\$" 10); then
    check_second_start_over "$what" "$title" "$dialog"
  else
    not_ok "$what" "$opener opened no $title"
  fi
  stop_window_manager
}

managed() { xprop -id "$1" _NET_WM_DESKTOP 2>/dev/null | grep -q ' = '; }

# Openbox leaves its mark on the root window when it ends; taken away, the next start_wm
# waits for a window manager that really runs.
stop_window_manager() {
  [ -n "$WM_PID" ] || return 0
  stop_processes "$WM_PID"
  WM_PID=""
  xprop -root -remove _NET_SUPPORTING_WM_CHECK
}

# check_second_start_over WHAT TITLE DIALOG: the checks, with the dialog open.
check_second_start_over() {
  local what=$1 title=$2 dialog=$3
  start_program
  wait_exit "$last_pid" 20
  if [ "$EXIT_CODE" = 0 ]; then
    ok "$what exits with 0"
  else
    not_ok "$what exits with 0" "exit $EXIT_CODE"
  fi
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
  if ! wait_for_no_window "^$title\$" 5; then
    not_ok "$what: Enter closes the dialog"
    return 0
  fi
  ok "$what: Enter closes the dialog"
  local k
  for k in 7 + 8 =; do click_key "$k"; done
  expect_display "$what: the calculator works after the dialog closed" 7 + 8 =
}
case_second_start_about_without_wm() { second_start_over_dialog nowm About alt+slash; }
case_second_start_about_with_wm() { second_start_over_dialog wm About alt+slash; }
case_second_start_licence_without_wm() { second_start_over_dialog nowm 'Licence agreement' alt+l; }
case_second_start_licence_with_wm() { second_start_over_dialog wm 'Licence agreement' alt+l; }

# The close box, as a window manager closes a window (wmctrl asks openbox, which asks the
# window): About and the licence viewer close, and the calculator stays.
case_close_box_with_wm() {
  if ! start_wm; then
    not_ok "the close box closes the boxes" "openbox did not start"
    stop_window_manager
    return 0
  fi
  open_program
  if ! { wait_for "openbox to manage the window" 10 managed "$window" &&
    xdotool windowactivate --sync "$window" >/dev/null 2>&1; }; then
    not_ok "the close box closes the boxes" "openbox did not take the window"
    stop_window_manager
    return 0
  fi
  local title opener
  for title in About 'Licence agreement'; do
    [ "$title" = About ] && opener=alt+slash || opener=alt+l
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key "$opener"
    if wait_for_window "^$title\$" 10 >/dev/null; then
      wmctrl -c "$title"
      if wait_for_no_window "^$title\$"; then
        ok "the window manager's close closes the box titled $title"
      else
        not_ok "the window manager's close closes the box titled $title" "it stays open"
      fi
    else
      not_ok "the window manager's close closes the box titled $title" "$opener opened no box"
    fi
  done
  if [ "$(main_windows | wc -l)" = 1 ]; then
    ok "the calculator stays after its boxes were closed by the window manager"
  else
    not_ok "the calculator stays after its boxes were closed by the window manager"
  fi
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the boxes were closed by the window manager"
  stop_window_manager
}
