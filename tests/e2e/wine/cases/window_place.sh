# shellcheck shell=bash
# shellcheck disable=SC2154  # window, win_x, win_y, last_pid, code, X, Y: the runner's;
# kept_folder, choose_keep: kept_machine.sh's
# The window's place: while the machine is kept, a window dragged elsewhere opens there at the
# next start; with keeping off it opens centred in the work area, as at a first start, and
# nothing is written.

# drag_by DX DY: a press on the body's top edge drags the window; true once it has moved.
drag_by() {
  local to_x=$((win_x + $1)) to_y=$((win_y + $2))
  xdotool mousemove --window "$window" 150 5 mousedown 1
  xdotool mousemove_relative --sync "$1" "$2"
  xdotool mouseup 1
  lies_at() {
    window_geometry "$window"
    [ "$X" = "$to_x" ] && [ "$Y" = "$to_y" ]
  }
  POLL=0.1 poll 3 lies_at
}

# restart: Alt+Q, then a new copy; true when the old one ended with 0.
restart() {
  focus "$window"
  xdotool key alt+q
  wait_for_exit "$last_pid"
  [ "$code" = 0 ] || return 1
  open_program
}

case_window_place() {
  open_program
  local centred_x=$win_x centred_y=$win_y
  if ! choose_keep yes; then
    not_ok "the window opens where it was left while the machine is kept" "keeping could not be turned on"
    return 0
  fi
  drag_by 60 -40 || not_ok "the window is dragged to its new place" "it is at ($X, $Y)"
  local left_x=$X left_y=$Y
  sleep 1.5 # the place is written a moment after the move, as the machine is
  if restart; then
    if [ "$win_x $win_y" = "$left_x $left_y" ]; then
      ok "the window opens where it was left while the machine is kept ($left_x, $left_y)"
    else
      not_ok "the window opens where it was left while the machine is kept" \
        "at ($win_x, $win_y), left at ($left_x, $left_y)"
    fi
  else
    not_ok "the window opens where it was left while the machine is kept" "Alt+Q: exit $code"
  fi
  choose_keep no || not_ok "keeping turned off again"
  rm -rf "$kept_folder"
  drag_by 30 30 || true
  if restart; then
    if [ "$win_x $win_y" = "$centred_x $centred_y" ] && [ ! -e "$kept_folder" ]; then
      ok "with keeping off the window opens centred, and nothing is written"
    else
      not_ok "with keeping off the window opens centred, and nothing is written" \
        "at ($win_x, $win_y), centred is ($centred_x, $centred_y); $(ls -A "$kept_folder" 2>/dev/null)"
    fi
  fi
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the window place checks"
}
