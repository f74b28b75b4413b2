#!/usr/bin/env bash
# The Win32 program under Wine on a private Xvfb screen, judged against the software canvas.
#
#   ZANTOR_ROOT   the source tree (default: three folders up from here)
#   ZANTOR_BUILD  the native build with frontends/headless/zantor-keys, which renders the reference
#                 pictures (default: $ZANTOR_ROOT/build/release)
#   ZANTOR_EXE    the program (default: $ZANTOR_ROOT/build/win32/zantor.exe, which
#                 scripts/build-win32.sh makes; it is built when missing)
#
# Before the window is started, zantor-win32-checks.exe (built beside the exe) checks the
# resources compiled into it (strings, menu, accelerators, dialog templates, pictures, licence)
# and runs both dialogs with their procedures, looking inside them while they are open.
#
# Every check prints "ok" or "not ok" with its name; the script fails when any check fails.
# Wine is booted once per run, into a fresh prefix that is removed afterwards.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
build=${ZANTOR_BUILD:-$root/build/release}
exe=${ZANTOR_EXE:-$root/build/win32/zantor.exe}
keys=$build/frontends/headless/zantor-keys
face_bmp=$root/assets/face.bmp
convert=/usr/bin/convert # a stand-in may shadow the real one on PATH
compare=/usr/bin/compare

# The root window's colour: wherever the window is shaped away, the screen shows this.
root_colour=204060

win32_checks=$(dirname "$exe")/zantor-win32-checks.exe
without_picture=$(dirname "$exe")/zantor-without-picture.exe
if ! [ -f "$exe" ] || ! [ -f "$win32_checks" ] || ! [ -f "$without_picture" ]; then
  "$root/scripts/build-win32.sh"
fi

work=$(mktemp -d)
xvfb_pid=""
zantor_pids=()
cleanup() {
  set +e
  for pid in "${zantor_pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
ok() { echo "ok - $1"; }
not_ok() {
  echo "not ok - $1${2:+: $2}"
  failures=$((failures + 1))
}

# --- The screen and Wine -----------------------------------------------------------------
# Xvfb picks a free display itself, so parallel runs never share a screen.
exec 3>"$work/display"
Xvfb -screen 0 1024x768x24 -nolisten tcp -noreset -displayfd 3 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
xsetroot -solid "#$root_colour"

export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w

# --- Resources and dialogs, checked inside Win32 ----------------------------------------
passed=$(timeout 120 wine "$win32_checks" "$(winepath -w "$exe" 2>/dev/null)" \
  "$(winepath -w "$root/assets/licence.txt" 2>/dev/null)" 2>>"$work/wine.log" | tr -d '\r' |
  tee "$work/win32-checks.txt" | grep -c '^ok' || true)
if grep -q '^not ok' "$work/win32-checks.txt" || [ "$passed" -eq 0 ]; then
  grep '^not ok' "$work/win32-checks.txt" || true
  not_ok "the resources and dialogs checked inside Win32" "$passed checks passed"
else
  ok "the resources and dialogs checked inside Win32 ($passed checks)"
fi

# --- Helpers -----------------------------------------------------------------------------
window=""
last_pid=""

# Starts the program; its pid is in last_pid.
start_program() {
  wine "$exe" >>"$work/wine.log" 2>&1 &
  last_pid=$!
  zantor_pids+=("$last_pid")
}

# Visible windows of the program whose title matches the pattern $1 (a GTK window of the
# same title on the screen does not count: Wine names its windows' class after the exe).
# $2 names another exe of the tests.
program_windows() {
  local w class=${2:-zantor.exe}
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    xprop -id "$w" WM_CLASS 2>/dev/null | grep -q "\"$class\"" && echo "$w"
  done
  return 0
}
main_windows() { program_windows '^PC Zantor$'; }

# Waits up to $2 seconds for a visible window of the program titled $1; prints its id.
wait_for_window() {
  local title=$1 limit=${2:-20} class=${3:-zantor.exe} found=""
  local deadline=$((SECONDS + limit))
  while [ $SECONDS -lt $deadline ]; do
    found=$(program_windows "$title" "$class" | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until no visible window of the program is titled $1.
wait_for_no_window() {
  local title=$1 deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    [ -z "$(program_windows "$title")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end and puts its exit code, or "running", in
# $code. Not in a subshell: only the shell that started the process can wait for it.
wait_for_exit() {
  local pid=$1 deadline=$((SECONDS + ${2:-15}))
  code=running
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      code=0
      wait "$pid" || code=$?
      return 0
    fi
    sleep 0.1
  done
}

# Starts the program and waits for its window, which becomes $window.
open_program() {
  start_program
  if ! window=$(wait_for_window '^PC Zantor$' 30); then
    echo "the window of zantor.exe did not appear" >&2
    cat "$work/wine.log" >&2
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X win_y=$Y
}

# The window's 314 x 560 pixels as the screen shows them, into $1.
shoot_window() {
  import -window root "$work/screen.png"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$convert" "$work/screen.png" -crop "314x560+$X+$Y" +repage "$1"
}

# The number of pixels in which two pictures differ.
differing_pixels() {
  "$compare" -metric AE "$1" "$2" null: 2>&1 || true
}

# What the window must show after the key names in "$@": the software canvas's picture with
# the key colour replaced by the root window's colour, which shows through the shaped-away
# parts. Options before the names go to zantor-keys (--hold KEY).
reference() {
  local out=$1
  shift
  "$keys" --screenshot "$work/raw.png" "$@" >/dev/null
  "$convert" "$work/raw.png" -fill "#$root_colour" -opaque '#FF00FF' "$out"
}

# Repeats screenshots for up to 5 s until the window matches $1; true when it did. The last
# difference is in $difference.
window_becomes() {
  local expected=$1 deadline=$((SECONDS + 5))
  while :; do
    shoot_window "$work/now.png"
    difference=$(differing_pixels "$work/now.png" "$expected")
    [ "$difference" = 0 ] && return 0
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Centres of the keys the checks click, from the key cells on the face.
declare -A key_at=(
  [7]="104 362" [8]="155 363" [5]="155 414" [+]="259 507" [=]="207 513"
  [+/-]="51 314" [ORANGE]="52 409" [ON]="52 507"
)
click_key() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" ${key_at[$1]} click 1
}

focus() { xdotool windowfocus --sync "$1"; }

# Reports whether the window comes to show what the software canvas shows after the keys
# "${@:2}" (zantor-keys names; --hold KEY first to hold the last key down).
expect_display() {
  local what=$1
  shift
  if ! $reference_ready; then
    not_ok "$what" "no reference: $keys --screenshot is missing"
    return 0
  fi
  reference "$work/expected.png" "$@"
  if window_becomes "$work/expected.png"; then
    ok "$what"
  else
    not_ok "$what" "$difference pixels differ"
  fi
}

# Reports whether the copy started last (or process $2) ends with exit code 0.
expect_exit_zero() {
  wait_for_exit "${2:-$last_pid}"
  if [ "$code" = 0 ]; then ok "$1"; else not_ok "$1" "exit $code"; fi
}

reference_ready=true
if ! [ -x "$keys" ] || ! "$keys" --screenshot "$work/probe.png" >/dev/null 2>&1; then
  reference_ready=false
fi

# --- The window --------------------------------------------------------------------------
open_program

eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" = 314 ] && [ "$HEIGHT" = 560 ]; then
  ok "the window is 314 x 560"
else
  not_ok "the window is 314 x 560" "it is $WIDTH x $HEIGHT"
fi
# Xvfb's work area is the whole 1024 x 768 screen.
if [ "$X" = 355 ] && [ "$Y" = 104 ]; then
  ok "the window is centred in the work area"
else
  not_ok "the window is centred in the work area" "it is at ($X, $Y)"
fi

shape=$(xwininfo -shape -id "$window" | sed -n 's/^ *Window shape extents: *//p')
# The bounding box of every pixel of the face that is not the key colour.
face_extents=$("$convert" "$face_bmp" -alpha set -transparent '#FF00FF' -format '%@' info:)
if [ "$shape" = "$face_extents" ]; then
  ok "the window is shaped like the face"
else
  not_ok "the window is shaped like the face" "shape extents ${shape:-none}, face $face_extents"
fi

shoot_window "$work/start.png"
corners=""
for p in 0,0 313,0 0,559 313,559; do
  corners+=$("$convert" "$work/start.png" -format "%[hex:p{$p}] " info:-)
done
if [ "$corners" = "$root_colour $root_colour $root_colour $root_colour " ]; then
  ok "the corners show the root window"
else
  not_ok "the corners show the root window" "corner colours $corners"
fi

# Pixel for pixel, the shaped-away parts included (they show the root window's colour).
expect_display "the face matches the software canvas"

# --- Keys: mouse, PC keyboard, a held key, the message time ------------------------------
for k in 7 + 8 = +/-; do click_key "$k"; done
expect_display "clicked keys change the display as the software canvas shows" 7 + 8 = +/-

# Esc is C; F2 is the orange shift, and the orange label over + is x².
focus "$window"
xdotool key Escape KP_9 KP_Multiply KP_4 Return F2 KP_Add
typed=(7 + 8 "=" +/- C 9 × 4 "=" ORANGE +)
expect_display "keypad keys change the display as the software canvas shows" "${typed[@]}"

# shellcheck disable=SC2086
xdotool mousemove --window "$window" ${key_at[5]} mousedown 1
expect_display "a held key is drawn one pixel lower" --hold 5 "${typed[@]}"
xdotool mouseup 1
expect_display "a released key goes back up" "${typed[@]}" 5

# C ALL shows the P/YR setting as a message; the 500 ms timer puts 0 back after 2 s.
focus "$window"
xdotool key F2 Escape
expect_display "C ALL shows its message" "${typed[@]}" 5 "C ALL"
expect_display "the timer puts the value back after the message time" "${typed[@]}" 5 "C ALL" wait

# --- Context menu and dialogs ------------------------------------------------------------
# A popup menu is a window of the program without a title. Runs "$@" and waits for one more
# such window than before; true when it appeared.
menu_count() { program_windows '^$' | wc -l; }
opens_menu() {
  local before
  before=$(menu_count)
  "$@"
  for _ in $(seq 50); do
    [ "$(menu_count)" -gt "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
close_menu() {
  xdotool key Escape
  for _ in $(seq 50); do
    [ "$(menu_count)" -eq 0 ] && return 0
    sleep 0.1
  done
}
right_click() { xdotool mousemove --window "$window" 150 140 click 3; }

if opens_menu right_click; then
  ok "a right click opens the context menu"
else
  not_ok "a right click opens the context menu"
fi
close_menu

# The menu key sends the position (-1, -1); read unsigned, the system clamps it on screen.
focus "$window"
if opens_menu xdotool key Menu; then
  ok "the menu key opens the context menu"
else
  not_ok "the menu key opens the context menu"
fi
close_menu

# Opens a dialog with "${@:3}" and closes it with Enter; $1 names the check, $2 the title.
opens_and_closes() {
  local what=$1 title=$2 dialog
  shift 2
  "$@"
  if dialog=$(wait_for_window "$title" 10); then
    ok "$what"
    focus "$dialog"
    xdotool key Return
    wait_for_no_window "$title" || not_ok "Enter closes the dialog titled $title"
  else
    not_ok "$what"
  fi
}

if opens_menu right_click; then
  opens_and_closes "the menu's About item opens the About box" '^About$' xdotool key a
else
  not_ok "the menu's About item opens the About box" "no menu"
fi

focus "$window"
xdotool key alt+slash
if about=$(wait_for_window '^About$' 10); then
  ok "Alt+/ opens the About box"
  focus "$about"
  xdotool key Escape
  sleep 0.5 # Escape must leave the box open: nothing to wait for but time
  if [ -n "$(program_windows '^About$')" ]; then
    ok "Escape leaves the About box open"
  else
    not_ok "Escape leaves the About box open"
  fi
  xdotool key Return
  if wait_for_no_window '^About$'; then
    ok "Enter closes the About box"
  else
    not_ok "Enter closes the About box"
  fi
else
  not_ok "Alt+/ opens the About box"
fi

focus "$window"
opens_and_closes "Alt+? opens the About box" '^About$' xdotool key alt+question
focus "$window"
opens_and_closes "Alt+L opens the licence viewer, and Enter closes it" '^Licence agreement$' \
  xdotool key alt+l

# --- One copy only -----------------------------------------------------------------------
first_pid=$last_pid
start_program
wait_for_exit "$last_pid" 20
count=$(main_windows | wc -l)
if [ "$code" = 0 ] && [ "$count" = 1 ]; then
  ok "a second start exits with 0 and leaves one window"
else
  not_ok "a second start exits with 0 and leaves one window" "exit $code, $count windows"
fi

# --- Ways out ----------------------------------------------------------------------------
focus "$window"
xdotool key alt+q
expect_exit_zero "Alt+Q exits with code 0" "$first_pid"

# --- A picture missing -------------------------------------------------------------------
# (No copy may be running now: this one would find it and leave quietly.)
# The same program without bitmap 139 cannot load: it shows the error box, titled as the
# window would be, and ends with 0 once the box is closed, without ever opening its window.
wine "$without_picture" >>"$work/wine.log" 2>&1 &
last_pid=$!
zantor_pids+=("$last_pid")
if box=$(wait_for_window '^PC Zantor$' 20 zantor-without-picture.exe); then
  eval "$(xdotool getwindowgeometry --shell "$box")"
  if [ "$WIDTH" != 314 ] || [ "$HEIGHT" != 560 ]; then
    ok "a failed load shows the error box"
  else
    not_ok "a failed load shows the error box" "a 314 x 560 window opened instead"
  fi
  focus "$box"
  xdotool key Return
  expect_exit_zero "closing the error box exits with code 0"
else
  not_ok "a failed load shows the error box" "no box appeared"
fi

open_program
# A press on the body's top edge drags the window along with the pointer.
xdotool mousemove --window "$window" 150 5 mousedown 1
xdotool mousemove_relative --sync 40 30
xdotool mouseup 1
moved=false
for _ in $(seq 30); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" = $((win_x + 40)) ] && [ "$Y" = $((win_y + 30)) ] && { moved=true; break; }
  sleep 0.1
done
if $moved; then
  ok "a press on the body drags the window"
else
  not_ok "a press on the body drags the window" "now at ($X, $Y)"
fi
xdotool mousemove --window "$window" 305 5 click 1
expect_exit_zero "the close mark exits with code 0"

open_program
click_key ORANGE
click_key ON
expect_exit_zero "OFF exits with code 0"

open_program
if opens_menu right_click; then
  xdotool key x
  expect_exit_zero "the menu's Exit exits with code 0"
else
  not_ok "the menu's Exit exits with code 0" "no menu"
fi

open_program
focus "$window"
xdotool key alt+x
expect_exit_zero "Alt+X exits with code 0"

echo
if [ "$failures" -ne 0 ]; then
  echo "Wine tests: $failures failed"
  exit 1
fi
echo "Wine tests: all passed"
