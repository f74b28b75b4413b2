# shellcheck shell=bash
# What one key redraws, as the X server reports it (DAMAGE): the probe is built once per run
# from tests/e2e/lib/damage_probe.c into the scratch folder.

# build_damage_probe: DAMAGE_PROBE names the built probe.
DAMAGE_PROBE=""
build_damage_probe() {
    DAMAGE_PROBE="$E2E_DIR/damage_probe"
    cc -O1 -o "$DAMAGE_PROBE" "$E2E_LIB/damage_probe.c" -lXdamage -lX11 2>"$E2E_DIR/damage_probe.log"
}

# damage_of WINDOW COMMAND...: runs COMMAND (which types a key) while the probe listens to
# WINDOW; DAMAGE_COUNT and DAMAGE_X/Y/W/H are the rectangles' number and bounding box.
damage_of() {
    local window=$1 out="$E2E_DIR/damage.out"
    shift
    : >"$out"
    "$DAMAGE_PROBE" "$window" 400 >"$out" &
    local probe=$!
    wait_for "the damage probe" 5 grep -q ready "$out" || { kill "$probe" 2>/dev/null; return 1; }
    "$@"
    wait "$probe" || return 1
    read -r DAMAGE_COUNT DAMAGE_X DAMAGE_Y DAMAGE_W DAMAGE_H < <(tail -n1 "$out")
}
