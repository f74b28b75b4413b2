# shellcheck shell=bash
# The plan's own check must refuse what a faulty plan.awk wrote once (a click without its x,
# "B  0" and "K 17  344") and any other malformed line, naming it; and take the plans of this
# run's seed. Sourced by run.sh after lib.sh.

case_plan_check() {
    "$KEYS_TOOL" --key-table >"$WORK/key-table.json" || fail "zantor-keys --key-table failed" ||
        return 1
    local bad message refused=0
    # Each malformed line between two good ones: it is line 2 that must be named.
    while IFS= read -r bad; do
        printf 'K 5 52 458\n%s\nB 150 140\n' "$bad" >"$WORK/bad-plan.txt"
        if message=$(check_plan "$WORK/bad-plan.txt" 2>&1); then
            fail "the plan check took \"$bad\""
            return 1
        fi
        grep -qF "plan line 2 is malformed" <<<"$message" && grep -qF "\"$bad\"" <<<"$message" ||
            fail "for \"$bad\" the plan check said: $message" || return 1
        refused=$((refused + 1))
    done <"$SOAK_DIR/fixtures/malformed-plan-lines.txt"
    note "$refused malformed lines refused, each named"
    make_plan "$WORK/plan.txt" "${ZANTOR_SOAK_EVENTS:-10000}" "$SEED" &&
        make_plan "$WORK/plan-win32.txt" "${ZANTOR_SOAK_WINE_EVENTS:-2000}" "$SEED" win32 ||
        fail "the plans of seed $SEED are refused" || return 1
    local kinds
    kinds=$(cut -d' ' -f1 "$WORK/plan.txt" | sort -u | tr -d '\n')
    [ "$kinds" = BKMP ] || fail "the plan of seed $SEED has the events $kinds, not B K M P"
}
