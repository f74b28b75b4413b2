# shellcheck shell=bash
# shellcheck disable=SC2154  # exe, work, window, root_colour, face_extents, msaa_probe,
# dpi_message: the runner's
# What a screen reader reads of the Win32 program: its MSAA tree, asked from another process as
# readers ask (zantor-msaa-probe.exe, built beside the exe); the display's name and its events
# after the loan sum typed by the map's letters; a key pressed by its default action. Then the
# face at 192 DPI, on a screen and in a prefix of its own: twice its size, pixel-doubled,
# clicked where its keys are, with its dialog and key tip grown alike, and moved to a 96-DPI
# monitor and back (zantor-dpi-message.exe).
# Each case starts its own copy; the runner ends what is left of it.

# probe ARG...: the probe's answer, without the console's carriage returns.
probe() { timeout 20 wine "$msaa_probe" "$@" 2>>"$work/wine.log" | tr -d '\r'; }

# tree_field FILE CHILD FIELD: one field of a child's line of "probe tree" (1 role, 2 state,
# 3 place, 4 name, 5 description).
tree_field() { awk -F'\t' -v c="$2" -v f="$3" '$1 == c { print $(f + 1) }' "$1"; }

# key_rects [LABEL]: "left top right bottom" (right and bottom exclusive) of every key in
# zantor-keys' table, or of the key labelled LABEL.
key_rects() {
  "$KEYS_TOOL" --key-table | grep "\"label\":\"${1:+$1\"}" |
    sed -n 's/.*"rect":{"left":\([0-9]*\),"top":\([0-9]*\),"right":\([0-9]*\),"bottom":\([0-9]*\)}.*/\1 \2 \3 \4/p'
}

# key_table_places SCALE: every key's rectangle as "x y width height" in window pixels at
# SCALE, sorted.
key_table_places() {
  key_rects | awk -v s="$1" '{ print $1 * s, $2 * s, ($3 - $1) * s, ($4 - $2) * s }' | sort
}

# msaa_key_places FILE: the keys' MSAA places in FILE ("probe tree") made window-relative,
# sorted.
msaa_key_places() {
  window_geometry "$window"
  awk -F'\t' -v x="$X" -v y="$Y" '$1 >= 2 && $1 <= 41 { split($4, p, " "); print p[1] - x, p[2] - y, p[3], p[4] }' "$1" | sort
}

# key_place_at_scale LABEL SCALE: the place MSAA must give the key labelled LABEL, on the
# screen, with the face at SCALE.
key_place_at_scale() {
  window_geometry "$window"
  key_rects "$1" |
    awk -v s="$2" -v x="$X" -v y="$Y" '{ print x + $1 * s, y + $2 * s, ($3 - $1) * s, ($4 - $2) * s }'
}

# check_key_places WHAT FILE SCALE: every key child lies on one key's rectangle, each once.
check_key_places() {
  local what=$1 tree=$2 scale=$3
  key_table_places "$scale" >"$work/table-places.txt"
  msaa_key_places "$tree" >"$work/msaa-places.txt"
  if [ -s "$work/table-places.txt" ] && cmp -s "$work/table-places.txt" "$work/msaa-places.txt"; then
    ok "$what"
  else
    not_ok "$what" "$(diff "$work/table-places.txt" "$work/msaa-places.txt" | head -n 4 | tr '\n' ' ')"
  fi
}

case_msaa_tree() {
  open_program
  focus "$window"
  probe tree >"$work/tree.txt"
  if grep -qx 'children 41' "$work/tree.txt"; then
    ok "MSAA: the client object has 41 children"
  else
    not_ok "MSAA: the client object has 41 children" "$(head -n1 "$work/tree.txt")"
  fi
  # ROLE_SYSTEM_STATICTEXT is 41, ROLE_SYSTEM_TEXT 42, ROLE_SYSTEM_PUSHBUTTON 43.
  local role name
  role=$(tree_field "$work/tree.txt" 1 1)
  name=$(tree_field "$work/tree.txt" 1 4)
  if [[ $role =~ ^4[12]$ ]] && [ "$name" = "Display is 0.00" ]; then
    ok "MSAA: the first child is the display, a text named 'Display is 0.00'"
  else
    not_ok "MSAA: the first child is the display, a text named 'Display is 0.00'" \
      "role $role, name '$name'"
  fi
  local buttons named described distinct
  buttons=$(awk -F'\t' '$1 >= 2 && $1 <= 41 && $2 == 43' "$work/tree.txt" | wc -l)
  named=$(awk -F'\t' '$1 >= 2 && $1 <= 41 && $5 != ""' "$work/tree.txt" | wc -l)
  distinct=$(awk -F'\t' '$1 >= 2 && $1 <= 41 { print $5 }' "$work/tree.txt" | sort -u | wc -l)
  described=$(awk -F'\t' '$1 >= 2 && $1 <= 41 && $6 ~ /^PC keys: /' "$work/tree.txt" | wc -l)
  if [ "$buttons" = 40 ] && [ "$named" = 40 ] && [ "$distinct" = 40 ]; then
    ok "MSAA: the forty keys are push buttons, each with a name of its own"
  else
    not_ok "MSAA: the forty keys are push buttons, each with a name of its own" \
      "$buttons push buttons, $named named, $distinct different names"
  fi
  if [ "$described" = 40 ]; then
    ok "MSAA: every key's description gives its PC keys"
  else
    not_ok "MSAA: every key's description gives its PC keys" "$described do"
  fi
  if [ "$(tree_field "$work/tree.txt" 2 4)" = "N, number of periods; orange: xP/YR, times periods per year" ] &&
    [ "$(tree_field "$work/tree.txt" 41 4)" = "plus; orange: x squared" ]; then
    ok "MSAA: the keys come in reading order, N first and + last"
  else
    not_ok "MSAA: the keys come in reading order, N first and + last" \
      "'$(tree_field "$work/tree.txt" 2 4)' ... '$(tree_field "$work/tree.txt" 41 4)'"
  fi
  check_key_places "MSAA: every key's place on the screen is one key's rectangle, each once" \
    "$work/tree.txt" 1
  local seven place
  seven=$(awk -F'\t' '$5 ~ /^7[,;]/ { print $1 }' "$work/tree.txt")
  place=$(key_place_at_scale 7 1)
  if [ -n "$seven" ] && [ "$(tree_field "$work/tree.txt" "$seven" 3)" = "$place" ]; then
    ok "MSAA: the key named 7 lies on the 7 key"
  else
    not_ok "MSAA: the key named 7 lies on the 7 key" "child '$seven' at '$(tree_field "$work/tree.txt" "$seven" 3)', key at '$place'"
  fi
  local hx hy
  read -r hx hy _ <<<"$place"
  if [ -n "$seven" ] && [ "$(probe hit $((hx + 10)) $((hy + 10)))" = "hit $seven" ]; then
    ok "MSAA: a hit test on the 7 key finds the key named 7"
  else
    not_ok "MSAA: a hit test on the 7 key finds the key named 7"
  fi
  if grep -qx 'focus 1' "$work/tree.txt"; then
    ok "MSAA: the display has the focus"
  else
    not_ok "MSAA: the display has the focus" "$(grep '^focus' "$work/tree.txt")"
  fi
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "MSAA: Alt+X still exits after the tree was read"
}

# Lines the listener has heard.
heard() { tr -d '\r' <"$work/listen.txt"; }
listening() { heard | grep -qx listening; }
heard_display() { heard | grep -qx "namechange 1 $1"; }

case_msaa_display_and_press() {
  open_program
  timeout 60 wine "$msaa_probe" listen 40 >"$work/listen.txt" 2>>"$work/wine.log" &
  local listener=$!
  if ! POLL=0.1 poll 20 listening; then
    not_ok "MSAA: the probe listens to the window's events" "$(heard)"
  fi
  if [ "$(probe press "7; orange: x bar and y bar, means; purple: sum of x squared")" = "pressed 23" ]; then
    ok "MSAA: the key named 7 has a default action"
  else
    not_ok "MSAA: the key named 7 has a default action"
  fi
  expect_display "MSAA: the key named 7, pressed by its default action, keys a 7" 7
  if POLL=0.1 poll 5 heard_display "Display is 7"; then
    ok "MSAA: pressing 7 raises a name change: 'Display is 7'"
  else
    not_ok "MSAA: pressing 7 raises a name change: 'Display is 7'" "$(heard | tail -n 3 | tr '\n' '|')"
  fi

  focus "$window"
  xdotool key --delay 30 Escape 3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p
  if POLL=0.1 poll 10 heard_display "Display is minus 599.55"; then
    ok "MSAA: after the loan sum typed by letters, a name change says 'Display is minus 599.55'"
  else
    not_ok "MSAA: after the loan sum typed by letters, a name change says 'Display is minus 599.55'" \
      "$(heard | tail -n 3 | tr '\n' '|')"
  fi
  local said
  said=$(probe name 1)
  if [ "$said" = "Display is minus 599.55" ]; then
    ok "MSAA: read again, the display says 'Display is minus 599.55'"
  else
    not_ok "MSAA: read again, the display says 'Display is minus 599.55'" "'$said'"
  fi
  # One event per change: the letters' keys that leave the display as it was raise none.
  local events
  events=$(heard | grep -c '^namechange 1 Display is minus 599.55$')
  if [ "$events" = 1 ]; then
    ok "MSAA: the result is announced once"
  else
    not_ok "MSAA: the result is announced once" "$events times"
  fi

  focus "$window"
  xdotool key --delay 30 1 slash 0 Return
  if POLL=0.1 poll 5 heard_display "Display is 0.00, function error"; then
    ok "MSAA: 1 / 0 = is announced as 'Display is 0.00, function error'"
  else
    not_ok "MSAA: 1 / 0 = is announced as 'Display is 0.00, function error'" \
      "$(heard | tail -n 2 | tr '\n' '|')"
  fi
  kill "$listener" 2>/dev/null
  wait "$listener" 2>/dev/null

  focus "$window"
  xdotool key alt+x
  expect_exit_zero "MSAA: Alt+X still exits after the keys were pressed through MSAA"
}

# --- 192 DPI ---------------------------------------------------------------------------------

# Prints the size "W H" of the first window titled $1 once it appears, or nothing.
size_of_window() {
  local w
  w=$(wait_for_window "$1" 10) || return 0
  window_geometry "$w"
  echo "$WIDTH $HEIGHT"
}

# The About box's size: opened with Alt+/, measured, closed with Enter.
about_size() {
  focus "$window"
  xdotool key alt+slash
  size_of_window '^About$'
  xdotool key Return
  wait_for_no_window '^About$' || true
}

# The key tip's size over the key $1, with the face at scale $2.
tip_size() {
  key_xy "$1"
  focus "$window"
  # From a place on the body first: wherever the pointer was, it then moves onto the key. A
  # tip waits for the pointer to move after the last key, and on a loaded machine a key typed
  # just before (the Enter that closed a box) may arrive after the first moves: the pointer
  # then moves on the key again until the tip shows.
  xdotool mousemove --window "$window" $((150 * $2)) $((140 * $2)) \
    mousemove --window "$window" $((KEY_X * $2)) $((KEY_Y * $2))
  local tip="" try
  for try in 1 2 3 4 5; do
    xdotool mousemove_relative 1 1
    tip=$(wait_for_window '^$' 2) && break
    xdotool mousemove_relative -- -1 -1
  done
  if [ -n "$tip" ]; then
    window_geometry "$tip"
    echo "$WIDTH $HEIGHT"
  fi
  xdotool mousemove 0 0
}

# twice_as_big "W H" "W H": the second is 1.8 to 2.2 times the first in both directions.
twice_as_big() {
  local w1 h1 w2 h2
  read -r w1 h1 <<<"$1"
  read -r w2 h2 <<<"$2"
  [ -n "$w1" ] && [ -n "$w2" ] &&
    [ $((w2 * 10)) -ge $((w1 * 18)) ] && [ $((w2 * 10)) -le $((w1 * 22)) ] &&
    [ $((h2 * 10)) -ge $((h1 * 18)) ] && [ $((h2 * 10)) -le $((h1 * 22)) ]
}

# expect_doubled WHAT KEY...: the window shows the software canvas's face after the keys,
# every pixel doubled.
expect_doubled() {
  local what=$1
  shift
  reference "$work/expected-1x.png" "$@"
  "$CONVERT" "$work/expected-1x.png" -sample 200% "$work/expected-2x.png"
  if window_shows_soon "$window" "$work/expected-2x.png" 5; then
    ok "$what"
  else
    not_ok "$what" "$DIFFERENCE pixels differ"
    keep_pictures "wine-192dpi" "$work/actual.png" "$work/expected-2x.png"
  fi
}

# dpi_change DPI X Y WIDTH HEIGHT: WM_DPICHANGED with that suggested rectangle; true once the
# window lies there.
window_is() {
  window_geometry "$window"
  [ "$X $Y $WIDTH $HEIGHT" = "$*" ]
}
dpi_change() {
  timeout 20 wine "$dpi_message" "$@" >/dev/null 2>>"$work/wine.log"
  POLL=0.1 poll 5 window_is "${@:2}"
}

case_high_dpi() {
  # The dialog and the tip at 96 DPI, to measure the 192-DPI ones by.
  open_program
  local about96 tip96
  about96=$(about_size)
  tip96=$(tip_size PV 1)
  focus "$window"
  xdotool key alt+x
  wait_for_exit "$last_pid"

  # A screen the doubled face fits on, and a prefix set to 192 DPI from the start.
  local saved_display=$DISPLAY saved_prefix=$WINEPREFIX saved_xvfb=$XVFB_PID
  if ! start_xvfb 1400x1200; then
    not_ok "192 DPI: a second X screen" "Xvfb did not start"
    DISPLAY=$saved_display XVFB_PID=$saved_xvfb
    return 0
  fi
  xsetroot -solid "#$root_colour"
  start_wine_prefix "$work/prefix-192"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1

  open_program
  window_geometry "$window"
  if [ "$WIDTH" = 628 ] && [ "$HEIGHT" = 1120 ]; then
    ok "192 DPI: the window is 628 x 1120"
  else
    not_ok "192 DPI: the window is 628 x 1120" "it is $WIDTH x $HEIGHT"
  fi
  local shape doubled w h x y
  shape=$(xwininfo -shape -id "$window" | sed -n 's/^ *Window shape extents: *//p')
  IFS='x+' read -r w h x y <<<"$face_extents"
  doubled="$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))"
  if [ "$shape" = "$doubled" ]; then
    ok "192 DPI: the window is shaped like the face at twice its size"
  else
    not_ok "192 DPI: the window is shaped like the face at twice its size" \
      "shape extents ${shape:-none}, want $doubled"
  fi
  expect_doubled "192 DPI: the face is the software canvas's, every pixel doubled"

  local k
  for k in 7 + 8 = +/-; do
    key_xy "$k"
    xdotool mousemove --window "$window" $((2 * KEY_X)) $((2 * KEY_Y)) click 1
  done
  expect_doubled "192 DPI: clicks on the doubled keys press them" 7 + 8 = +/-
  key_xy 5
  xdotool mousemove --window "$window" $((2 * KEY_X + 1)) $((2 * KEY_Y + 1)) mousedown 1
  expect_doubled "192 DPI: a held key is drawn two pixels lower" --hold 5 7 + 8 = +/-
  xdotool mouseup 1

  # A digit typed and taken back redraws only part of the doubled face, and every pixel is
  # still doubled afterwards.
  focus "$window"
  if build_damage_probe && damage_of "$window" xdotool key --delay 50 3 BackSpace; then
    if [ "$DAMAGE_COUNT" -gt 0 ] && [ $((DAMAGE_W * DAMAGE_H * 5)) -le $((628 * 1120)) ]; then
      ok "192 DPI: a typed digit redraws only part of the face ($DAMAGE_W x $DAMAGE_H)"
    else
      not_ok "192 DPI: a typed digit redraws only part of the face" \
        "redrawn: $DAMAGE_W x $DAMAGE_H at $DAMAGE_X,$DAMAGE_Y in $DAMAGE_COUNT rectangles"
    fi
  else
    not_ok "192 DPI: a typed digit redraws only part of the face" "the damage probe failed"
  fi
  expect_doubled "192 DPI: after a partial repaint every pixel is still doubled" 7 + 8 = +/- 5 3 ←

  probe tree >"$work/tree-192.txt"
  check_key_places "192 DPI: MSAA places every key on its doubled rectangle" "$work/tree-192.txt" 2

  local about192 tip192
  about192=$(about_size)
  if twice_as_big "$about96" "$about192"; then
    ok "192 DPI: the About box grows with the face ($about96 to $about192)"
  else
    not_ok "192 DPI: the About box grows with the face" "$about96 at 96 DPI, $about192 at 192"
  fi
  tip192=$(tip_size PV 2)
  if twice_as_big "$tip96" "$tip192"; then
    ok "192 DPI: the key tip grows with the face ($tip96 to $tip192)"
  else
    not_ok "192 DPI: the key tip grows with the face" "$tip96 at 96 DPI, $tip192 at 192"
  fi

  # Wine has one DPI for every monitor: the message a move to another monitor brings is sent
  # by hand. To 96 DPI the face comes back to its own size, pixel for pixel, and back to 192
  # it doubles again, each time where the system suggests.
  local state=(7 + 8 "=" +/- 5)
  if dpi_change 96 100 50 314 560; then
    ok "192 DPI: on a 96-DPI monitor the window is 314 x 560 where the system puts it"
  else
    not_ok "192 DPI: on a 96-DPI monitor the window is 314 x 560 where the system puts it" \
      "it is $WIDTH x $HEIGHT at ($X, $Y)"
  fi
  shape=$(xwininfo -shape -id "$window" | sed -n 's/^ *Window shape extents: *//p')
  if [ "$shape" = "$face_extents" ]; then
    ok "192 DPI: on a 96-DPI monitor the window is shaped like the face"
  else
    not_ok "192 DPI: on a 96-DPI monitor the window is shaped like the face" "${shape:-none}"
  fi
  local tip_at_96
  tip_at_96=$(tip_size PV 1)
  if [ "$tip_at_96" = "$tip96" ]; then
    ok "192 DPI: on a 96-DPI monitor the key tip is its 96-DPI size again ($tip_at_96)"
  else
    not_ok "192 DPI: on a 96-DPI monitor the key tip is its 96-DPI size again" \
      "$tip_at_96, at 96 DPI $tip96"
  fi
  click_key 6
  state+=(6)
  expect_display "192 DPI: on a 96-DPI monitor the face is the software canvas's, and clicked" \
    "${state[@]}"
  if dpi_change 192 300 40 628 1120; then
    ok "192 DPI: back on a 192-DPI monitor the window is 628 x 1120 where the system puts it"
  else
    not_ok "192 DPI: back on a 192-DPI monitor the window is 628 x 1120 where the system puts it" \
      "it is $WIDTH x $HEIGHT at ($X, $Y)"
  fi
  expect_doubled "192 DPI: back on a 192-DPI monitor every pixel is doubled again" "${state[@]}"

  # The close mark, in the doubled top-right corner.
  xdotool mousemove --window "$window" 610 10 click 1
  expect_exit_zero "192 DPI: the doubled close mark exits with code 0"

  end_copies
  stop_wine
  stop_processes "$XVFB_PID"
  rm -rf "$work/prefix-192"
  export DISPLAY=$saved_display WINEPREFIX=$saved_prefix
  XVFB_PID=$saved_xvfb
}

# The keys take the keyboard focus: each of the forty is focusable; Tab moves the focus from
# the display onto the first key in reading order (a focus event on its child, and a ring
# drawn around it), the arrows move it along the row, Space presses the focused key, and
# Shift+Tab takes it back to the display, where the face is the machine's picture again.
heard_focus() { heard | grep '^focus' | tail -n 1 | grep -q "^focus $1 "; }
case_msaa_key_focus() {
  open_program
  focus "$window"
  probe tree >"$work/tree.txt"
  local focusable
  focusable=$(awk -F'\t' '$1 >= 2 && $1 <= 41 && int($3 / 1048576) % 2 == 1' "$work/tree.txt" | wc -l)
  if [ "$focusable" = 40 ]; then
    ok "MSAA: the forty keys are focusable"
  else
    not_ok "MSAA: the forty keys are focusable" "$focusable of them"
  fi
  timeout 60 wine "$msaa_probe" listen 30 >"$work/listen.txt" 2>>"$work/wine.log" &
  local listener=$!
  POLL=0.1 poll 20 listening || not_ok "MSAA: the probe listens to the window's events" "$(heard)"
  focus "$window"
  xdotool key 5 Tab
  if POLL=0.1 poll 5 heard_focus 2; then
    ok "MSAA: Tab moves the focus onto the first key, N"
  else
    not_ok "MSAA: Tab moves the focus onto the first key, N" "$(heard | tail -n 2 | tr '\n' '|')"
  fi
  if probe tree | grep -qx 'focus 2'; then
    ok "MSAA: the focused child is the key N"
  else
    not_ok "MSAA: the focused child is the key N"
  fi
  reference "$work/expected.png" 5
  if ! window_shows_soon "$window" "$work/expected.png" 2; then
    ok "a focused key has a ring drawn around it"
  else
    not_ok "a focused key has a ring drawn around it" "the face is unchanged"
  fi
  xdotool key Right
  if POLL=0.1 poll 5 heard_focus 3; then
    ok "MSAA: Right moves the focus to the next key, I/YR"
  else
    not_ok "MSAA: Right moves the focus to the next key, I/YR" "$(heard | tail -n 2 | tr '\n' '|')"
  fi
  xdotool key Left space shift+Tab
  if POLL=0.1 poll 5 heard_focus 1; then
    ok "MSAA: Shift+Tab moves the focus back to the display"
  else
    not_ok "MSAA: Shift+Tab moves the focus back to the display" "$(heard | tail -n 2 | tr '\n' '|')"
  fi
  expect_display "Space pressed the focused N, and with the focus on the display the face is the software canvas's" 5 N
  kill "$listener" 2>/dev/null
  wait "$listener" 2>/dev/null
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "MSAA: Alt+X still exits after the focus moved"
}
