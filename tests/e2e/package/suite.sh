# What the package and installer suites share: their cases counted, a private X screen, and
# the installed program's window judged against the software canvas. Sourced by
# tests/e2e/package/run.sh and tests/e2e/installer/run.sh; every helper works in "$work".
# shellcheck shell=bash

passed=0 failed=0
fail() { echo "    FAIL: $*" >&2; return 1; }

# run_case NAME: runs case_NAME and counts it.
run_case() {
  local start=$SECONDS
  if "case_$1"; then
    passed=$((passed + 1))
    echo "  ok    $1 ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    echo "  FAIL  $1"
  fi
}

# run_cases NAME...: each case in turn, then the suite's last line.
run_cases() {
  local name
  for name in "$@"; do run_case "$name"; done
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# wait_for SECONDS COMMAND...: polls COMMAND every 20 ms until it succeeds.
wait_for() {
  local tries=$(($1 * 50))
  shift
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    sleep 0.02
    tries=$((tries - 1))
  done
  return 1
}

# start_screen: an Xvfb screen of its own (the server picks a free display); sets XVFB_PID
# and DISPLAY.
start_screen() {
  Xvfb -screen 0 1024x768x24 -nolisten tcp -noreset -displayfd 3 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for 10 test -s "$work/display" || fail "no X server" || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
}

# window_painted WINDOW: the face's display grey at (40, 70) shows once the window is painted.
window_painted() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "1x1+$((X + 40))+$((Y + 70))" +repage "$work/pixel.png" 2>/dev/null &&
    [ "$(/usr/bin/convert "$work/pixel.png" -format '%[hex:p{0,0}]' info:- 2>/dev/null | cut -c1-6)" = C6C6C6 ]
}

# shows_fresh_face WINDOW ZANTOR_KEYS: the window is 314 x 560 and, inside the outline (its
# straight sides, above the lower corners), shows exactly the face of a fresh calculator as
# the software canvas draws it.
shows_fresh_face() {
  local window=$1 keys=$2 differ
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 314 ] && [ "$HEIGHT" = 560 ] || fail "the window is ${WIDTH}x$HEIGHT" || return 1
  "$keys" --screenshot "$work/expected.png" </dev/null >/dev/null ||
    fail "$keys --screenshot failed" || return 1
  import -window root -crop "280x520+$((X + 19))+$((Y + 14))" +repage "$work/actual.png"
  /usr/bin/convert "$work/expected.png" -crop 280x520+19+14 +repage "$work/expected-inside.png"
  differ=$(/usr/bin/compare -metric AE "$work/actual.png" "$work/expected-inside.png" null: 2>&1)
  [ "$differ" = 0 ] || fail "$differ pixels of the face differ from the software canvas"
}

# ends_on_alt_q WINDOW PID: Alt+Q typed into the window ends the program with status 0.
ends_on_alt_q() {
  local window=$1 pid=$2 status=0
  xdotool windowfocus --sync "$window" && xdotool key alt+q
  wait_for 10 eval "! kill -0 $pid 2>/dev/null" || fail "Alt+Q did not end the program" || return 1
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}
