# shellcheck shell=bash
# shellcheck disable=SC2154  # window, work, here, WIDTH, HEIGHT: the runner's
# What a typed digit redraws, as the X server saw it (DAMAGE, read by x_damage, built here
# from its C source): only the display's changed cells, never the whole face, and the window
# still shows exactly what the software canvas draws.

damage_tool=$work/x_damage
damage_built=false
if gcc -O1 -o "$damage_tool" "$here/x_damage.c" -lXdamage -lX11 2>>"$work/wine.log"; then
  damage_built=true
fi

# damage_of KEY...: the bounding box "x y width height count" of what the window redrew while
# the keys were typed.
damage_of() {
  local out=$work/damage.txt
  "$damage_tool" "$window" 1.5 >"$out" &
  local probe=$!
  POLL=0.05 poll 5 grep -qx ready "$out" || true
  xdotool key --delay 50 "$@"
  wait "$probe" || true
  tail -n 1 "$out"
}

case_repaint_of_a_digit() {
  if ! $damage_built; then
    not_ok "a typed digit redraws only part of the face" "x_damage.c did not build"
    return 0
  fi
  open_program
  focus "$window"
  window_geometry "$window"
  local face=$((WIDTH * HEIGHT)) box x y w h count
  # The first digit also takes the display's 0.00 away; the second only adds a cell.
  for digits in 5 "5 2"; do
    # shellcheck disable=SC2086  # the digits are separate keys
    box=$(damage_of $digits)
    read -r x y w h count <<<"$box"
    local what="typing '$digits' redraws at most a fifth of the face"
    if [ "${count:-0}" -gt 0 ] && [ $((w * h * 5)) -le "$face" ]; then
      ok "$what ($w x $h at $x,$y)"
    else
      not_ok "$what" "redrawn: ${w:-?} x ${h:-?} at ${x:-?},${y:-?} in ${count:-0} rectangles"
    fi
    xdotool key Escape
  done
  expect_display "after the partial repaints the window is the software canvas's" 5 C 5 2 C
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the repaint checks"
}
