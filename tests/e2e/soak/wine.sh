# shellcheck shell=bash
# The Win32 program under Wine through the same random run, shorter. Sourced by run.sh after
# lib.sh.

WINE_EXE=${ZANTOR_EXE:-$ZANTOR_ROOT/build/win32/zantor.exe}

# The program's visible windows titled like the pattern $1 (Wine names their class after the
# exe). The context menu is one without a title.
wine_windows() {
    local w
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"zantor.exe"' && echo "$w"
    done
    return 0
}
wine_find_window() {
    WID=$(wine_windows '^PC Zantor$' | head -n1)
    [ -n "$WID" ]
}

use_wine_hooks() {
    menu_windows() { wine_windows '^$'; }
    # The system's move loop ends at the release that follows at once; it holds nothing after.
    body_click() { xdo "mousemove --window $WID $1 $2 click --delay 0 1"; }
}

case_wine_soak() {
    if ! [ -f "$WINE_EXE" ]; then
        "$ZANTOR_ROOT/scripts/build-win32.sh" >"$WORK/build.log" 2>&1 ||
            fail "scripts/build-win32.sh failed: $(tail -n3 "$WORK/build.log")" || return 1
    fi
    # The replay is drawn by this tree's zantor-keys: an exe built from older sources may differ
    # from it for that reason alone.
    local newer
    newer=$(find "$ZANTOR_ROOT"/{pictures,display,finance,engine,assets} \
        "$ZANTOR_ROOT"/frontends/{common,win32} -maxdepth 2 -newer "$WINE_EXE" -type f \
        -print -quit 2>/dev/null)
    [ -z "$newer" ] || note "$WINE_EXE is older than ${newer#"$ZANTOR_ROOT"/} (scripts/build-win32.sh rebuilds it)"
    start_xvfb || return 1
    start_wine_prefix "$WORK/prefix"
    wine "$WINE_EXE" >"$WORK/wine.log" 2>&1 &
    APP_PID=$!
    poll 30 wine_find_window || fail "no window of zantor.exe: $(tail -n3 "$WORK/wine.log")" ||
        return 1
    poll 10 painted || fail "the face was not painted" || return 1
    xdotool windowfocus --sync "$WID"
    use_wine_hooks
    soak_run "${ZANTOR_SOAK_WINE_EVENTS:-2000}" win32 || return 1
    quit_with_alt_q 20
}
