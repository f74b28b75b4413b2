# What the package and installer suites share beyond tests/e2e/lib: the installed program's
# window judged against the software canvas. Sourced by tests/e2e/package/run.sh and
# tests/e2e/installer/run.sh after tests/e2e/lib/e2e.sh.
# shellcheck shell=bash

# window_painted WINDOW: the face's display grey at (40, 70) shows once the window is painted.
window_painted() { [ "$(pixel_at "$1" 40 70)" = C6C6C6 ]; }

# shows_fresh_face WINDOW ZANTOR_KEYS: the window is 314 x 560 and, inside the outline (its
# straight sides, above the lower corners), shows exactly the face of a fresh calculator as
# that zantor-keys draws it.
shows_fresh_face() {
  local window=$1 inside=280x520+19+14
  window_geometry "$window"
  [ "$WIDTH" = 314 ] && [ "$HEIGHT" = 560 ] || fail "the window is ${WIDTH}x$HEIGHT" || return 1
  KEYS_TOOL=$2 render_face "$E2E_DIR/expected.png" </dev/null ||
    fail "$2 --screenshot failed" || return 1
  crop_picture "$E2E_DIR/expected.png" "$E2E_DIR/expected-inside.png" "$inside"
  window_shows "$window" "$E2E_DIR/expected-inside.png" "$inside" ||
    fail "$DIFFERENCE pixels of the face differ from the software canvas"
}

# ends_on_alt_q WINDOW PID: Alt+Q typed into the window ends the program with status 0.
ends_on_alt_q() {
  xdotool windowfocus --sync "$1" && xdotool key alt+q
  wait_exit "$2" 10
  [ "$EXIT_CODE" != running ] || fail "Alt+Q did not end the program" || return 1
  [ "$EXIT_CODE" = 0 ] || fail "the program ended with status $EXIT_CODE"
}
