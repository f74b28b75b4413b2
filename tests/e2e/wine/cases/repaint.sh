# shellcheck shell=bash
# shellcheck disable=SC2154  # window, work, WIDTH, HEIGHT: the runner's
# What the window redraws, as the X server saw it (DAMAGE, read by the shared probe): a typed
# digit redraws only the display's changed cells, never the whole face; the display's tick
# redraws nothing when nothing changed; and the window still shows exactly what the software
# canvas draws.

case_repaint_of_a_digit() {
  if ! build_damage_probe; then
    not_ok "a typed digit redraws only part of the face" "the damage probe did not build"
    return 0
  fi
  open_program
  focus "$window"
  window_geometry "$window"
  local face=$((WIDTH * HEIGHT)) digits what
  # The first digit also takes the display's 0.00 away; the second only adds a cell.
  for digits in 5 "5 2"; do
    what="typing '$digits' redraws at most a fifth of the face"
    # shellcheck disable=SC2086  # the digits are separate keys
    if ! damage_of "$window" xdotool key --delay 50 $digits; then
      not_ok "$what" "the damage probe failed"
    elif [ "$DAMAGE_COUNT" -gt 0 ] && [ $((DAMAGE_W * DAMAGE_H * 5)) -le "$face" ]; then
      ok "$what ($DAMAGE_W x $DAMAGE_H at $DAMAGE_X,$DAMAGE_Y)"
    else
      not_ok "$what" "redrawn: $DAMAGE_W x $DAMAGE_H at $DAMAGE_X,$DAMAGE_Y in $DAMAGE_COUNT rectangles"
    fi
    xdotool key Escape
  done
  expect_display "after the partial repaints the window is the software canvas's" 5 C 5 2 C

  # Two and a half ticks with nothing typed.
  sleep 1
  local idle
  idle=$("$DAMAGE_PROBE" "$window" 1300 | tail -n 1)
  if [ "${idle%% *}" = 0 ]; then
    ok "the display's tick redraws nothing while nothing changes"
  else
    not_ok "the display's tick redraws nothing while nothing changes" "redrawn: $idle"
  fi
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the repaint checks"
}
