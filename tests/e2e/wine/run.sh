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
# Every check prints "ok" or "not ok" with its name, and the last line counts them; the script
# fails when any check fails. Wine is booted once per run, into a fresh prefix that is removed
# afterwards. More checks come from tests/e2e/wine/cases/*.sh (see "More cases" below).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
export ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
export ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}
# shellcheck source=tests/e2e/lib/e2e.sh
source "$here/../lib/e2e.sh"
root=$ZANTOR_ROOT
exe=${ZANTOR_EXE:-$root/build/win32/zantor.exe}
face_bmp=$root/assets/face.bmp

# The root window's colour: wherever the window is shaped away, the screen shows this.
root_colour=204060

win32_checks=$(dirname "$exe")/zantor-win32-checks.exe
without_picture=$(dirname "$exe")/zantor-without-picture.exe
msaa_probe=$(dirname "$exe")/zantor-msaa-probe.exe
dpi_message=$(dirname "$exe")/zantor-dpi-message.exe
if ! [ -f "$exe" ] || ! [ -f "$win32_checks" ] || ! [ -f "$without_picture" ] ||
  ! [ -f "$msaa_probe" ] || ! [ -f "$dpi_message" ]; then
  "$root/scripts/build-win32.sh"
fi

work=$(mktemp -d)
E2E_DIR=$work
zantor_pids=()
cleanup() {
  set +e
  for pid in "${zantor_pids[@]}"; do kill "$pid" 2>/dev/null; done
  stop_wine
  stop_processes "$XVFB_PID"
  rm -rf "$work"
}
trap cleanup EXIT

# --- The screen and Wine -----------------------------------------------------------------
start_xvfb || exit 1
xsetroot -solid "#$root_colour"
start_wine_prefix "$work/prefix"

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
found_window=""
window_found() {
  found_window=$(program_windows "$1" "$2" | head -n1)
  [ -n "$found_window" ]
}
wait_for_window() {
  POLL=0.1 poll "${2:-20}" window_found "$1" "${3:-zantor.exe}" || return 1
  echo "$found_window"
}

# Waits up to $2 seconds (15) for process $1 to end and puts its exit code, or "running", in
# $code. Not in a subshell: only the shell that started the process can wait for it.
wait_for_exit() {
  wait_exit "$1" "${2:-15}"
  code=$EXIT_CODE
}

# Waits until no visible window of the program is titled $1.
no_window() { [ -z "$(program_windows "$1")" ]; }
wait_for_no_window() { POLL=0.1 poll "${2:-10}" no_window "$1"; }

# Starts the program and waits for its window, which becomes $window.
open_program() {
  start_program
  if ! window=$(wait_for_window '^PC Zantor$' 30); then
    echo "the window of zantor.exe did not appear" >&2
    cat "$work/wine.log" >&2
    exit 1
  fi
  window_geometry "$window"
  win_x=$X win_y=$Y
}

# What the window must show after the key names in "$@": the software canvas's picture with
# the key colour replaced by the root window's colour, which shows through the shaped-away
# parts. Options before the names go to zantor-keys (--hold KEY).
reference() {
  local out=$1
  shift
  render_face "$work/raw.png" "$@"
  face_on_colour "$work/raw.png" "$out" "$root_colour"
}

# The keys' places come from zantor-keys.
click_key() { click_keys_in "$window" "$1"; }

focus() { xdotool windowfocus --sync "$1"; }

# Reports whether the window comes to show what the software canvas shows after the keys
# "${@:2}" (zantor-keys names; --hold KEY first to hold the last key down).
expect_display() {
  local what=$1
  shift
  if ! $reference_ready; then
    not_ok "$what" "no reference: $KEYS_TOOL --screenshot is missing"
    return 0
  fi
  reference "$work/expected.png" "$@"
  if window_shows_soon "$window" "$work/expected.png" 5; then
    ok "$what"
  else
    not_ok "$what" "$DIFFERENCE pixels differ"
  fi
}

# Reports whether the copy started last (or process $2) ends with exit code 0.
expect_exit_zero() {
  wait_for_exit "${2:-$last_pid}"
  if [ "$code" = 0 ]; then ok "$1"; else not_ok "$1" "exit $code"; fi
}

reference_ready=true
if ! [ -x "$KEYS_TOOL" ] || ! "$KEYS_TOOL" --screenshot "$work/probe.png" >/dev/null 2>&1; then
  reference_ready=false
fi

# --- The window --------------------------------------------------------------------------
open_program

window_geometry "$window"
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
face_extents=$("$CONVERT" "$face_bmp" -alpha set -transparent '#FF00FF' -format '%@' info:)
if [ "$shape" = "$face_extents" ]; then
  ok "the window is shaped like the face"
else
  not_ok "the window is shaped like the face" "shape extents ${shape:-none}, face $face_extents"
fi

grab "$window" "$work/start.png"
corners=""
for p in 0,0 313,0 0,559 313,559; do
  corners+=$("$CONVERT" "$work/start.png" -format "%[hex:p{$p}] " info:-)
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

key_xy 5
xdotool mousemove --window "$window" "$KEY_X" "$KEY_Y" mousedown 1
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
more_menus_than() { [ "$(menu_count)" -gt "$1" ]; }
no_menu() { [ "$(menu_count)" -eq 0 ]; }
opens_menu() {
  local before
  before=$(menu_count)
  "$@"
  POLL=0.1 poll 5 more_menus_than "$before"
}
close_menu() {
  xdotool key Escape
  POLL=0.1 poll 5 no_menu || true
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

# Escape, and Alt+F4 (the close box's own command), close either box; Escape there is not
# the face's C, so the 7 keyed before stays.
focus "$window"
xdotool key 7
closes_with() {
  local what=$1 title=$2 opener=$3 closer=$4 dialog
  focus "$window"
  xdotool key "$opener"
  if dialog=$(wait_for_window "$title" 10); then
    focus "$dialog"
    xdotool key "$closer"
    if wait_for_no_window "$title"; then ok "$what"; else not_ok "$what" "the box stays open"; fi
  else
    not_ok "$what" "no box titled $title opened"
  fi
}
closes_with "Alt+/ opens the About box, and Escape closes it" '^About$' alt+slash Escape
closes_with "Alt+F4 closes the About box" '^About$' alt+slash alt+F4
closes_with "Escape closes the licence viewer" '^Licence agreement$' alt+l Escape
closes_with "Alt+F4 closes the licence viewer" '^Licence agreement$' alt+l alt+F4
expect_display "Escape and Alt+F4 in a box leave the face as it was" "${typed[@]}" 5 "C ALL" wait 7
if [ "$(main_windows | wc -l)" = 1 ]; then
  ok "Alt+F4 in a box leaves the calculator open"
else
  not_ok "Alt+F4 in a box leaves the calculator open"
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
  window_geometry "$box"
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
moved_by_40_30() {
  window_geometry "$window"
  [ "$X" = $((win_x + 40)) ] && [ "$Y" = $((win_y + 30)) ]
}
if POLL=0.1 poll 3 moved_by_40_30; then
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

# --- More cases --------------------------------------------------------------------------
# Each file tests/e2e/wine/cases/*.sh is sourced here, when no copy of the program runs; its
# checks may run as it is sourced, or in functions case_NAME, which run after every file is
# sourced, in name order. Either way they start the program themselves (open_program),
# report with ok / not_ok, and leave no copy running: what is left of those they started is
# ended before the next case and at the end.
end_copies() {
  local pid
  for pid in "${zantor_pids[@]}"; do
    process_gone "$pid" || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  done
  zantor_pids=()
  wait_for_no_window '^PC Zantor$' || true
}
for cases_file in "$here"/cases/*.sh; do
  [ -e "$cases_file" ] || continue
  end_copies
  # shellcheck source=/dev/null
  source "$cases_file"
done
for case_name in $(declare -F | awk '{print $3}' | grep '^case_' || true); do
  end_copies
  "$case_name" || not_ok "${case_name#case_}" "the case ended with status $?"
done
end_copies

echo
report_summary
