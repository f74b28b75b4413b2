#!/usr/bin/env bash
# The real-window tests of pc-zantor under Xvfb: each case runs in its own X server and its
# own session bus (dbus-run-session), with or without a window manager, and compares what the
# screen shows with what the software canvas renders for the same keys (zantor-keys).
#   ZANTOR_ROOT=<tree> ZANTOR_BUILD=<tree>/build/release tests/e2e/gtk/run.sh [CASE...]
# A case is a function case_NAME, here or in a file cases/*.sh beside this one; every case runs
# when none is named. One line per case, then the count: "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
export ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}
# shellcheck source=tests/e2e/gtk/lib.sh
source "$here/lib.sh"

NO_PICTURES=$ZANTOR_BUILD/frontends/gtk/pc-zantor-no-pictures

# expect_same WHAT ACTUAL EXPECTED [CROP]: no pixel may differ.
expect_same() {
    local what=$1 actual=$2 expected=$3 crop=${4:-}
    local differ
    differ=$(differing_pixels "$actual" "$expected" "$crop")
    if [ "$differ" != 0 ]; then
        keep_pictures "$CASE" "$actual" "$expected"
        fail "$what: $differ pixels differ"
    fi
}

# expect_window_shows WHAT KEY...: the whole window against the software canvas after KEYs.
expect_window_shows() {
    local what=$1
    shift
    reference "$TEST_DIR/expected.png" "$@" || fail "zantor-keys could not render $*" || return 1
    grab_window "$TEST_DIR/actual.png"
    expect_same "$what" "$TEST_DIR/actual.png" "$TEST_DIR/expected.png"
}

# Waits until the window shows what the keys should give (the program repaints on its own
# time); then compares once more for the message.
expect_window_soon() {
    local what=$1
    shift
    reference "$TEST_DIR/expected.png" "$@" || fail "zantor-keys could not render $*" || return 1
    window_becomes "$what" 10
}

# window_becomes WHAT SECONDS: grabs the window until it matches expected.png.
window_becomes() {
    window_shows_soon "$WID" "$TEST_DIR/expected.png" "$2" && return 0
    expect_same "$1" "$TEST_DIR/actual.png" "$TEST_DIR/expected.png"
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
window_absent() { [ -z "$(window_named "$1")" ]; }
window_present() { [ -n "$(window_named "$1")" ]; }

# --- the cases ---------------------------------------------------------------------------

# The whole face after start-up, with the root window where the shape cuts the face away.
face_after_start() {
    local wm=$1
    start_session "$wm" && start_app || return 1
    window_geometry
    [ "$WIDTH" = 314 ] && [ "$HEIGHT" = 560 ] || fail "window is ${WIDTH}x$HEIGHT" || return 1
    if [ "$wm" = nowm ]; then
        # Centred in the 1024 × 768 screen, which is the whole work area here.
        [ "$X,$Y" = "355,104" ] || fail "window at $X,$Y, not 355,104" || return 1
    fi
    xprop -id "$WID" WM_CLASS | grep -q '"PCZantor"' || fail "WM_CLASS: $(xprop -id "$WID" WM_CLASS)" || return 1
    xprop -id "$WID" WM_NAME | grep -q '"PC Zantor"' || fail "title: $(xprop -id "$WID" WM_NAME)" || return 1
    xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon" || return 1
    xwininfo -shape -id "$WID" | grep -q 'Window shape extents:  295x554+19+0' ||
        fail "shape: $(xwininfo -shape -id "$WID" | grep -i shape)" || return 1

    reference "$TEST_DIR/expected.png" || return 1
    grab_window "$TEST_DIR/actual.png"
    expect_same "face after start-up" "$TEST_DIR/actual.png" "$TEST_DIR/expected.png"
}
case_face_without_wm() { face_after_start nowm; }
case_face_with_wm() { face_after_start wm; }

# The window is centred on the work area (the whole screen here), halves truncated toward
# zero: a screen lower than the window puts its top above the screen's.
case_position_on_small_screens() {
    local screen want
    for screen in 800x600:243,20 640x449:163,-55; do
        want=${screen#*:}
        start_session nowm "${screen%%:*}" || return 1
        start_app_mapped || return 1
        window_geometry
        [ "$X,$Y" = "$want" ] || fail "on ${screen%%:*} the window is at $X,$Y, not $want" || return 1
        stop_session
    done
}

# A loan payment worked out with keys clicked on the face: 30 years of monthly payments at
# 6 % on 200,000.
case_loan_payment_clicked() {
    start_session nowm && start_app || return 1
    local keys=(3 6 0 N 6 I/YR 2 0 0 0 0 0 PV PMT)
    click_keys "${keys[@]}" || return 1
    expect_window_soon "after ${keys[*]}" "${keys[@]}"
}

# Keys typed on the PC keyboard, the keypad read with NumLock on and with it off.
case_keypad_typed() {
    start_session wm && start_app && focus_window || return 1
    numlockx_off
    # With NumLock off the keypad sends KP_End, KP_Down, ...: the same keys.
    type_keys KP_End KP_Down KP_Add KP_Next KP_Multiply KP_Left KP_Enter
    expect_window_soon "NumLock off: 1 2 + 3 x 4 =" 1 2 + 3 x 4 = || return 1
    type_keys Escape KP_9 KP_Decimal KP_5 F5 KP_Subtract KP_2 Return
    expect_window_soon "C 9.5 +/- - 2 =" 1 2 + 3 x 4 = C 9 . 5 +/- - 2 = || return 1
    # A letter the keyboard map leaves free and NumLock itself do nothing; Backspace takes back
    # a digit. (Main-row digits key digits: cases/keyboard.sh.)
    type_keys Escape KP_7 a Num_Lock KP_8 KP_3 BackSpace KP_Divide KP_4 KP_Enter
    expect_window_soon "C 7 8 3 <- / 4 =" 1 2 + 3 x 4 = C 9 . 5 +/- - 2 = C 7 8 3 '<-' / 4 =
}

# xdotool presses Num_Lock itself before a KP_digit when NumLock is off; start from off.
numlockx_off() {
    if xset q | grep -q 'Num Lock: *on'; then xdotool key Num_Lock; fi
}

# The orange shift clicked on the face, then a key typed: the shifted function, once.
case_shift_clicked_then_typed() {
    start_session nowm && start_app && focus_window || return 1
    click_keys 2 ORANGE || return 1
    type_keys KP_Multiply KP_5 KP_Enter F3 KP_4
    # 2 y^x 5 = 32, then the purple shift typed and 4: n, the count of statistics.
    expect_window_soon "2 ORANGE(clicked) * 5 = F3 4" 2 y^x 5 = PURPLE 4
}

# A message stays for its time, then the 500 ms timer puts the number back.
case_message_times_out() {
    start_session nowm && start_app || return 1
    click_keys ORANGE C || return 1
    expect_window_soon "the P/YR message of C ALL" "C ALL" || return 1
    reference "$TEST_DIR/expected.png" "C ALL" wait || return 1
    wait_for "the message to go" 5 window_matches "$TEST_DIR/expected.png" ||
        expect_same "after the message time" "$TEST_DIR/actual.png" "$TEST_DIR/expected.png"
}

window_matches() { window_shows "$WID" "$1"; }

# Held with the mouse, a key is drawn one pixel lower; released, it comes back up.
case_held_key() {
    start_session nowm && start_app && key_xy 5 || return 1
    press_mouse "$KEY_X" "$KEY_Y"
    expect_window_soon "5 held" --hold 5 || { release_mouse; return 1; }
    release_mouse
    expect_window_soon "5 released" 5 || return 1
    # Let go outside the face, the key is not seen to come up: it stays drawn down until
    # a release over the face.
    press_mouse "$KEY_X" "$KEY_Y"
    xdotool mousemove --window "$WID" 5 300 mouseup 1
    sleep 0.3
    expect_window_soon "5 released off the face" 5 --hold 5 || return 1
    click_keys 6
    expect_window_soon "then 6 clicked" 5 5 6
}

case_menu_and_dialogs() {
    start_session wm && start_app || return 1
    # The menu's keyboard order: Copy, Paste, (separator), About, Licence agreement,
    # (separator), Show the tape, Clear tape, Keep the machine when closed, Exit, then round.
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys Down Down Down Down Down Down Down Down Down Down Down Return
    wait_for "About from the menu" 5 window_present About || return 1
    # Escape closes About as OK does (not pressing C on the face behind), and so does the
    # window manager's close (its close box, Alt+F4).
    type_keys Escape
    wait_for "About to close with Escape" 5 window_absent About || return 1
    focus_window && type_keys alt+shift+slash
    wait_for "About again" 5 window_present About || return 1
    wm_close "$(window_named About)"
    wait_for "About to close with the window manager's close" 5 window_absent About || return 1
    focus_window && type_keys alt+shift+slash
    wait_for "About once more" 5 window_present About || return 1
    type_keys Return
    wait_for "About to close with Enter" 5 window_absent About || return 1

    focus_window && type_keys alt+shift+slash
    wait_for "About from Alt+?" 5 window_present About || return 1
    click_in_window "$(window_named About)" 113 214
    wait_for "About to close with OK" 5 window_absent About || return 1

    focus_window && type_keys 5
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys Down Down Down Down Return
    wait_for "the licence viewer" 5 window_present 'Licence agreement' || return 1
    type_keys Escape
    wait_for "the viewer to close with Escape" 5 window_absent 'Licence agreement' || return 1
    focus_window && type_keys alt+l
    wait_for "the licence viewer again" 5 window_present 'Licence agreement' || return 1
    wm_close "$(window_named 'Licence agreement')"
    wait_for "the viewer to close with the window manager's close" 5 \
        window_absent 'Licence agreement' || return 1
    focus_window && type_keys alt+l
    wait_for "the licence viewer once more" 5 window_present 'Licence agreement' || return 1
    click_in_window "$(window_named 'Licence agreement')" 121 237
    wait_for "the viewer to close with OK" 5 window_absent 'Licence agreement' || return 1
    # Escape in a box is not C on the machine: the 5 typed before is still there.
    expect_window_soon "the 5 kept through the boxes" 5 || return 1

    # The keyboard's menu key opens the same menu; A is About's mnemonic.
    # It opens with its bottom-right corner at the screen's, where the point (65535, 65535)
    # is pulled back to.
    focus_window && type_keys Menu
    wait_for "the menu from the menu key" 5 menu_open || return 1
    eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
    [ "$((X + WIDTH)),$((Y + HEIGHT))" = "1024,768" ] ||
        fail "menu key's menu ends at $((X + WIDTH)),$((Y + HEIGHT))" || return 1
    type_keys a
    wait_for "About from the menu key" 5 window_present About || return 1
    type_keys KP_Enter
    wait_for "About to close with Num Enter" 5 window_absent About || return 1

    # The menu's Exit ends the program with 0; so does its mnemonic.
    right_click 150 140
    wait_for "the menu" 5 menu_open || return 1
    type_keys x
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "Exit from the menu: $EXIT_CODE"
}

# The dialogs as a user sees them: a caption with a close box only (a modal box that could be
# minimised would leave the calculator locked behind nothing), and the licence text in a
# frame with a scroll bar that is always there, the text kept clear of the frame.
case_dialog_frames() {
    start_session wm && start_app || return 1
    local name dialog
    for name in About 'Licence agreement'; do
        focus_window || return 1
        if [ "$name" = About ]; then type_keys alt+slash; else type_keys alt+l; fi
        wait_for "$name" 5 window_present "$name" || return 1
        dialog=$(window_named "$name")
        close_box_only "$dialog" || fail "$name offers more than moving and closing" || return 1
        [ "$name" = About ] || licence_text_drawn "$dialog" || return 1
        xdotool windowactivate --sync "$dialog" && type_keys Return
        wait_for "$name to close" 5 window_absent "$name" || return 1
    done
}

# close_box_only WINDOW: what the window asks of any window manager (openbox keeps its own
# minimise and maximise actions whatever a window asks, but drops their buttons): the Motif
# hints give functions and decorations, and the functions are moving and closing alone, with
# neither minimising (8) nor maximising (16) nor "all" (1).
close_box_only() {
    local hints flags functions
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS) || return 1
    case $hints in
    *" = 0x"*) ;;
    *) echo "    $hints" >&2; return 1 ;;
    esac
    hints=${hints#*= }
    IFS=', ' read -r flags functions _ <<<"$hints"
    if [ $((flags & 3)) != 3 ] || [ $((functions & 25)) != 0 ] || [ $((functions & 36)) != 36 ]; then
        echo "    Motif hints: $hints" >&2
        return 1
    fi
}

# licence_text_drawn WINDOW: the edit control lies at (3, 23) dialog units, 153 × 108, that
# is pixels 4 to 232 across and 37 to 211 down. Its scroll bar takes the strip at its right
# edge, which is then nowhere the text's white; the two columns inside the left edge of the
# frame stay white all the way down, text or not.
licence_text_drawn() {
    wait_for "the licence text" 5 viewer_shows_text "$1" || return 1
    local strip margin
    strip=$("$CONVERT" "$TEST_DIR/viewer.png" -crop 1x120+226+60 +repage -fill black +opaque white \
        -format '%[fx:round(mean*w*h)]' info:-)
    [ "$strip" = 0 ] || fail "no scroll bar: $strip white pixels where it belongs" || return 1
    margin=$("$CONVERT" "$TEST_DIR/viewer.png" -crop 2x170+6+39 +repage -fill black +opaque white \
        -format '%[fx:round(mean*w*h)]' info:-)
    [ "$margin" = 340 ] || fail "the text touches its frame: $margin of 340 margin pixels white"
}

# viewer_shows_text WINDOW: grabs the viewer; true once its first line of text is drawn.
viewer_shows_text() {
    import -window "$1" "$TEST_DIR/viewer.png" 2>/dev/null || return 1
    [ "$("$CONVERT" "$TEST_DIR/viewer.png" -crop 200x12+8+38 +repage -threshold 50% -negate \
        -format '%[fx:mean>0 && mean<0.5]' info:- 2>/dev/null)" = 1 ]
}

# The open popup menu's window, if any.
menu_window() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && { echo "$w"; return 0; }
    done
    return 1
}
menu_open() { menu_window >/dev/null; }

click_in_window() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Every way out ends the program with exit code 0.
exits_with_zero() {
    local what=$1 wm=$2
    shift 2
    start_session "$wm" && start_app || return 1
    "$@"
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "$what: exit code $EXIT_CODE"
}
alt_q() { focus_window && type_keys alt+q; }
alt_x() { focus_window && type_keys alt+x; }
close_mark() { click 305 5; }
off_key() { click_keys ORANGE ON; }
wm_close_main() { wm_close "$WID"; }
case_exit_alt_q() { exits_with_zero "Alt+Q" nowm alt_q; }
case_exit_alt_x() { exits_with_zero "Alt+X" wm alt_x; }
case_exit_close_mark() { exits_with_zero "the close mark" nowm close_mark; }
case_exit_off() { exits_with_zero "OFF" nowm off_key; }
case_exit_window_manager() { exits_with_zero "the window manager's close" wm wm_close_main; }

# A second start hands over to the first, which comes forward, and ends with 0; one window
# is left.
case_second_start() {
    start_session wm && start_app || return 1
    # Minimised first, so that being brought forward shows.
    xdotool windowminimize "$WID"
    wait_for "the window to be minimised" 5 window_hidden || return 1
    local code=0
    timeout 10 "$PROGRAM" >"$TEST_DIR/second.log" 2>&1 || code=$?
    [ "$code" = 0 ] || fail "second start: exit code $code" || return 1
    wait_for "the window to come back" 5 window_viewable || return 1
    [ "$(window_count)" = 1 ] || fail "$(window_count) windows after a second start" || return 1
    kill -0 "$APP_PID" || fail "the first program ended"
}

window_viewable() { xwininfo -id "$WID" | grep -q 'Map State: IsViewable'; }
window_hidden() { ! window_viewable; }

# Pressing on the body (not a key, not the close mark) and moving drags the window.
dragged() {
    local wm=$1
    start_session "$wm" && start_app || return 1
    window_geometry
    local x0=$X y0=$Y
    xdotool mousemove --window "$WID" 150 140 mousedown 1
    xdotool mousemove_relative --sync 20 10
    xdotool mousemove_relative --sync 30 20
    xdotool mouseup 1
    sleep 0.3
    window_geometry
    [ "$((X - x0)),$((Y - y0))" = "50,30" ] || fail "moved by $((X - x0)),$((Y - y0)), not 50,30"
}
case_drag_without_wm() { dragged nowm; }
case_drag_with_wm() { dragged wm; }

# A tap on the body, its press and release arriving together, moves nothing and leaves the
# next click to the key under it (a drag started at the press took that click for itself).
# Without a window manager the click follows in the same burst, which is what showed that
# fault. Under openbox it comes a moment later: in the same burst it can arrive while openbox
# still holds the tap's events back, and X then loses it before any window sees it.
tapped() {
    local wm=$1 pause=$2
    start_session "$wm" && start_app || return 1
    window_geometry
    local x0=$X y0=$Y
    key_xy 7 || return 1
    xdotool mousemove --window "$WID" 150 140 click --delay 0 1 sleep "$pause" \
        mousemove --window "$WID" "$KEY_X" "$KEY_Y" click --delay 0 1
    expect_window_soon "a tap on the body, then 7" 7 || return 1
    window_geometry
    [ "$X,$Y" = "$x0,$y0" ] || fail "a tap moved the window to $X,$Y"
}
case_tap_without_wm() { tapped nowm 0; }
case_tap_with_wm() { tapped wm 0.2; }

# Under a German locale every result and the display are exactly as in the C locale: a
# product, a loan payment, a mean, an IRR, and a division typed on the keypad.
case_german_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || fail "de_DE.UTF-8 is not available" || return 1
    start_session nowm && start_app LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 && focus_window || return 1
    local done_keys=() step
    local steps=(
        "1 2 3 4 . 5 6 x 7 ="
        "3 6 0 N 6 I/YR 2 0 0 0 0 0 PV PMT"
        "C 2 S+ 4 S+ 9 S+ ORANGE 7"
        "1 ORANGE PMT 1 0 0 0 +/- CFj 3 0 0 CFj 4 0 0 CFj 5 0 0 CFj ORANGE CST"
    )
    for step in "${steps[@]}"; do
        # shellcheck disable=SC2206
        local keys=($step)
        click_keys "${keys[@]}" || return 1
        done_keys+=("${keys[@]}")
        expect_window_soon "German locale: $step" "${done_keys[@]}" || return 1
    done
    type_keys KP_1 KP_Decimal KP_5 KP_Divide KP_4 KP_Enter
    expect_window_soon "German locale: typed 1.5 / 4 =" "${done_keys[@]}" 1 . 5 / 4 =
}

# Under GDK_SCALE=2 the face, its shape and the keys all scale.
case_hidpi() {
    SCALE=2
    start_session nowm 1400x1200 && start_app GDK_SCALE=2 || return 1
    window_geometry
    [ "${WIDTH}x$HEIGHT" = 628x1120 ] || fail "scaled window is ${WIDTH}x$HEIGHT" || return 1
    xwininfo -shape -id "$WID" | grep -q 'Window shape extents:  590x1108+38+0' ||
        fail "scaled shape: $(xwininfo -shape -id "$WID" | grep -i 'shape extents')" || return 1
    # Logical coordinates: a key's centre is at twice its face position on the screen.
    local k
    for k in 7 .; do
        key_xy "$k" || return 1
        xdotool mousemove --window "$WID" $((KEY_X * SCALE)) $((KEY_Y * SCALE)) click 1
    done
    render_face "$TEST_DIR/face.png" 7 . || return 1
    over_root "$TEST_DIR/face.png" "$TEST_DIR/expected.png" 200
    window_becomes "scaled face after 7 ." 10
}

# Without its pictures the program says so in an error box, then ends with 0.
case_cannot_create() {
    start_session nowm || return 1
    "$NO_PICTURES" >"$TEST_DIR/app.log" 2>&1 &
    APP_PID=$!
    wait_for "the error box" 10 window_present 'PC Zantor' || return 1
    local box
    box=$(window_named 'PC Zantor')
    xdotool windowfocus --sync "$box"
    import -window "$box" "$TEST_DIR/box.png"
    type_keys Return
    app_exit_code 5
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the error box"
}

# The Debian package holds the program, its desktop entry and icons, and what it unpacks
# starts and shows the face.
case_debian_package() {
    command -v cpack >/dev/null && command -v dpkg-deb >/dev/null ||
        fail "cpack or dpkg-deb missing" || return 1
    start_session nowm || return 1
    cpack -G DEB -B "$TEST_DIR/package" --config "$ZANTOR_BUILD/CPackConfig.cmake" \
        >"$TEST_DIR/cpack.log" 2>&1 || fail "cpack: $(tail -n3 "$TEST_DIR/cpack.log")" || return 1
    local deb
    deb=$(ls "$TEST_DIR"/package/pc-zantor_*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || fail "no package written" || return 1
    dpkg-deb -x "$deb" "$TEST_DIR/unpacked"
    local file
    for file in usr/bin/pc-zantor usr/share/applications/pc-zantor.desktop \
        usr/share/icons/hicolor/16x16/apps/pc-zantor.png usr/share/icons/hicolor/32x32/apps/pc-zantor.png; do
        [ -s "$TEST_DIR/unpacked/$file" ] || fail "the package has no $file" || return 1
    done
    grep -q '^Exec=pc-zantor$' "$TEST_DIR/unpacked/usr/share/applications/pc-zantor.desktop" ||
        fail "desktop entry does not start pc-zantor" || return 1
    dpkg-deb -f "$deb" Depends | grep -q 'libgtk-3-0' || fail "package does not depend on GTK" || return 1
    PROGRAM=$TEST_DIR/unpacked/usr/bin/pc-zantor
    start_app || return 1
    expect_window_shows "face of the packaged program"
}

# --- running -----------------------------------------------------------------------------

# More cases, one file a subject: each defines case_* functions and may use every helper here.
for cases_file in "$here"/cases/*.sh; do
    [ -e "$cases_file" ] || continue
    # shellcheck source=/dev/null
    source "$cases_file"
done

all_cases() { declare -F | awk '{print $3}' | grep '^case_' | sed 's/^case_//'; }

# Inside one case's session bus: the case, then its clean-up.
if [ "${1:-}" = --case ]; then
    CASE=$2
    "case_$CASE"
    status=$?
    stop_session
    exit $status
fi

# The German locale is generated once, if this machine can (root).
ensure_german_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    [ "$(id -u)" = 0 ] || return 0
    if [ -f /etc/locale.gen ] && ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    fi
    locale-gen >/dev/null 2>&1 || locale-gen de_DE.UTF-8 >/dev/null 2>&1 || true
}

for tool in Xvfb xdotool import xprop xwininfo xset openbox dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh e2e" >&2; exit 1; }
done
for file in "$PROGRAM" "$KEYS_TOOL" "$NO_PICTURES" "$CONVERT" "$COMPARE"; do
    [ -x "$file" ] || { echo "missing $file: build first" >&2; exit 1; }
done
ensure_german_locale

cases=("$@")
[ ${#cases[@]} -eq 0 ] && mapfile -t cases < <(all_cases)
case_errors=$(mktemp "${TMPDIR:-/tmp}/zantor-e2e-errors.XXXXXX")
trap 'rm -f "$case_errors"' EXIT
for name in "${cases[@]}"; do
    declare -F "case_$name" >/dev/null || { not_ok "$name" "no such case"; continue; }
    start=$(now_us)
    dbus-run-session -- bash "$0" --case "$name" 2>"$case_errors"
    status=$?
    # What the case said on standard error, before its verdict (dbus-daemon's complaint that it
    # may not raise its file limit is noise here).
    grep -v 'Failed to set fd limit' "$case_errors" >&2
    if [ $status = 0 ]; then
        ok "$name" "$((($(now_us) - start) / 1000)) ms"
    else
        not_ok "$name"
    fi
done
report_summary
