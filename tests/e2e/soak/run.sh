#!/usr/bin/env bash
# Soak tests of the real windows: thousands of random clicks on the keys and the body, PC keys
# and context menus at full speed, then the program must still be up, show what the same keys
# give on a fresh machine, keep its memory and quit with Alt+Q and exit code 0. The Linux
# program also starts and quits under valgrind's memcheck with no definite leak from our code.
#
#   ZANTOR_ROOT=<tree> ZANTOR_BUILD=<tree>/build/release tests/e2e/soak/run.sh [CASE...]
#
# Cases: plan_check, gtk_soak, gtk_valgrind, wine_soak (default: all). Every case has its own
# X server on a free display; the script runs in its own session bus; Wine gets a fresh prefix.
# Every plan is checked line by line before it is driven (check_plan.awk).
#   ZANTOR_SOAK_SEED     the plan's random seed (printed at the start; set it to repeat a run)
#   ZANTOR_SOAK_EVENTS   events of the Linux run (10000); ZANTOR_SOAK_WINE_EVENTS (2000)
#   ZANTOR_EXE           the Win32 program (default build/win32/zantor.exe, built when missing)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
export ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}

# Our own session bus, so that the program's single-instance check sees no one else's copy.
if [ -z "${ZANTOR_SOAK_BUS:-}" ]; then
    export ZANTOR_SOAK_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

SOAK_DIR=$here
# shellcheck source=tests/e2e/soak/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/soak/plan_check.sh
source "$here/plan_check.sh"
# shellcheck source=tests/e2e/soak/gtk.sh
source "$here/gtk.sh"
# shellcheck source=tests/e2e/soak/valgrind.sh
source "$here/valgrind.sh"
# shellcheck source=tests/e2e/soak/wine.sh
source "$here/wine.sh"

# A write to an xdotool that has died must fail, not end the script.
trap '' PIPE

SEED=${ZANTOR_SOAK_SEED:-$(((RANDOM << 15) | RANDOM))}
echo "soak: seed $SEED (ZANTOR_SOAK_SEED=$SEED repeats this run)"

# Each case runs in a subshell with its own scratch folder, X server and processes, all of
# them ended when it returns.
end_case() {
    set +e
    [ -n "${XDO_PID:-}" ] && kill "$XDO_PID" 2>/dev/null
    stop_processes "${APP_PID:-}"
    stop_wine
    stop_processes "${XVFB_PID:-}"
    rm -rf "$WORK"
}

run_case() {
    local name=$1 started=$SECONDS
    echo "--- $name"
    (
        WORK=$(mktemp -d "${TMPDIR:-/tmp}/zantor-soak.XXXXXX")
        E2E_DIR=$WORK
        trap end_case EXIT
        "case_$name"
    )
    local result=$?
    if [ $result = 0 ]; then
        ok "$name" "$((SECONDS - started)) s"
    else
        not_ok "$name" "after $((SECONDS - started)) s"
    fi
}

missing=""
for tool in Xvfb xdotool import "$CONVERT" "$COMPARE" valgrind wine wineserver; do
    command -v "$tool" >/dev/null || missing+=" $tool"
done
for built in "$GTK_PROGRAM" "$KEYS_TOOL"; do
    [ -x "$built" ] || missing+=" $built"
done
if [ -n "$missing" ]; then
    echo "soak: missing:$missing" >&2
    exit 1
fi

cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(plan_check gtk_soak gtk_valgrind wine_soak)
for name in "${cases[@]}"; do
    run_case "$name"
done
report_summary
