# shellcheck shell=bash disable=SC2154  # window, last_pid, code: set by run.sh
# "Keep the machine when closed" in the Win32 program: off by default, so a start is fresh;
# turned on from the context menu, Alt+Q and a start keep what was keyed; OFF leaves a fresh
# start; a file that does not load gives a fresh start, a box that says so, and stays beside
# under another name; the session's end and a kill keep the machine too. The folder is %APPDATA%\PC Zantor of the run's prefix, removed at the end.
# Sourced by run.sh once no copy of the program runs; the copies are started and ended here.

kept_folder=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)/PC\ Zantor

# choice_is LINE: the settings file's first line, the choice, is LINE.
choice_is() { [ "$(head -n1 "$kept_folder/settings" 2>/dev/null)" = "$1" ]; }

# choose_keep CHOICE: the menu's item, by its mnemonic, until the choice written is CHOICE.
choose_keep() {
  opens_menu right_click || return 1
  xdotool key k
  POLL=0.1 poll 5 choice_is "keepMachine $1"
}

# close_and_open: Alt+Q, the copy ends with 0, and a new one starts.
close_and_open() {
  focus "$window"
  xdotool key alt+q
  wait_for_exit "$last_pid"
  [ "$code" = 0 ] || return 1
  open_program
}

open_program
for k in 3 6 0 N; do click_key "$k"; done
if close_and_open; then
  click_key RCL && click_key N
  expect_display "keeping is off by default: RCL N after 360 N, Alt+Q and a start shows 0" RCL N
  if [ ! -e "$kept_folder" ]; then
    ok "nothing is written while keeping is off"
  else
    not_ok "nothing is written while keeping is off" "$(ls -A "$kept_folder")"
  fi
else
  not_ok "keeping is off by default" "Alt+Q: exit $code"
fi

if choose_keep yes; then
  ok "the menu's Keep the machine when closed writes the choice"
  for k in 3 6 0 N 2 +; do click_key "$k"; done
  if close_and_open; then
    click_key RCL && click_key N
    expect_display "kept: RCL N after 360 N 2 +, Alt+Q and a start shows 360" 3 6 0 N 2 + RCL N
    click_key "="
    expect_display "kept: = then completes the waiting 2 +" 3 6 0 N 2 + RCL N =
  else
    not_ok "kept across Alt+Q" "exit $code"
  fi
else
  not_ok "the menu's Keep the machine when closed writes the choice"
fi

for k in 3 6 0 N; do click_key "$k"; done
click_key ORANGE
click_key ON
wait_for_exit "$last_pid"
open_program
click_key RCL && click_key N
expect_display "kept, but OFF leaves a fresh start: RCL N shows 0" RCL N

# A bad file put in place while no copy runs.
focus "$window"
xdotool key alt+q
wait_for_exit "$last_pid"
printf 'pc-zantor-state 1\nmemory many\n' >"$work/bad.state"
cp "$work/bad.state" "$kept_folder/machine.state"

# The program's windows titled as the calculator: the one of the calculator's size, and the
# box (any other size).
window_sized() {
  local w sized
  for w in $(program_windows '^PC Zantor$'); do
    window_geometry "$w"
    sized=false
    [ "$WIDTH" = 314 ] && [ "$HEIGHT" = 560 ] && sized=true
    [ "$sized" = "$1" ] && echo "$w"
  done
  return 0
}
kept_box() { [ -n "$(window_sized false)" ]; }
open_program
if POLL=0.1 poll 10 kept_box; then
  ok "a bad kept file is told in a box over the window"
  box=$(window_sized false | head -n1)
  focus "$box"
  xdotool key Return
  no_kept_box() { ! kept_box; }
  POLL=0.1 poll 5 no_kept_box || not_ok "Enter closes the box of the bad kept file"
else
  not_ok "a bad kept file is told in a box over the window" "no box"
fi
window=$(window_sized true | head -n1)
expect_display "a bad kept file gives a fresh start"
if cmp -s "$kept_folder/machine.state.bad" "$work/bad.state" && ! [ -e "$kept_folder/machine.state" ]; then
  ok "a bad kept file is moved aside to machine.state.bad"
else
  not_ok "a bad kept file is moved aside to machine.state.bad" "$(ls -A "$kept_folder")"
fi
click_key 4 && click_key 2 && click_key ORANGE && click_key STO && click_key 1
if close_and_open && cmp -s "$kept_folder/machine.state.bad" "$work/bad.state"; then
  click_key RCL && click_key 1
  expect_display "after a bad file, the next close keeps the machine again" 4 2 STO 1 RCL 1
else
  not_ok "the close after a bad file leaves the bad file as it was" "$(ls -A "$kept_folder")"
fi
# The session ending (as at a sign-out) keeps the machine too, though no close comes.
for k in 7 ORANGE STO 1 4 4 N; do click_key "$k"; done
timeout 60 wineboot --end-session >>"$work/wine.log" 2>&1 || true
wait_for_exit "$last_pid" 20
[ "$code" = running ] && kill "$last_pid" 2>/dev/null
open_program
click_key RCL && click_key 1
expect_display "the end of the session keeps the machine: RCL 1 after 7 STO 1 shows 7" 7 STO 1 4 4 N RCL 1
click_key RCL && click_key N
expect_display "the end of the session keeps the machine: RCL N after 44 N shows 44" 7 STO 1 4 4 N RCL 1 RCL N
# Kept as it goes: killed outright a few seconds after the last key, nothing is lost.
for k in 8 ORANGE STO 2; do click_key "$k"; done
sleep 3
kill -KILL "$last_pid" 2>/dev/null
wait_for_exit "$last_pid" 20
wait_for_no_window '^PC Zantor$' || not_ok "a killed copy's window goes"
open_program
click_key RCL && click_key 2
expect_display "kept as it goes: RCL 2 after 8 STO 2 and a kill three seconds later shows 8" \
  7 STO 1 4 4 N RCL 1 RCL N 8 STO 2 RCL 2
if choose_keep no; then
  ok "the item chosen again turns keeping off"
else
  not_ok "the item chosen again turns keeping off"
fi
focus "$window"
xdotool key alt+q
wait_for_exit "$last_pid"
# The later cases start fresh, as a new user's copy does.
rm -rf "$kept_folder"
