# shellcheck shell=bash
# One way of reporting: a line per check, "ok - NAME" or "not ok - NAME: WHY", and at the
# end the failed names and, last, "N passed, N failed" (./test.sh adds those lines up).

E2E_PASSED=0 E2E_FAILED=0 E2E_FAILURES=()

# ok NAME [NOTE]
ok() {
    echo "ok - $1${2:+ ($2)}"
    E2E_PASSED=$((E2E_PASSED + 1))
}

# not_ok NAME [WHY]
not_ok() {
    echo "not ok - $1${2:+: $2}"
    E2E_FAILED=$((E2E_FAILED + 1))
    E2E_FAILURES+=("$1")
}

# fail WHY: inside a check, says why it fails (on standard error) and returns false.
fail() {
    echo "    FAIL: $*" >&2
    return 1
}

# report_summary: the closing lines; false when anything failed.
report_summary() {
    if [ "$E2E_FAILED" -gt 0 ]; then
        local name
        echo "failed:"
        for name in "${E2E_FAILURES[@]}"; do echo "  $name"; done
    fi
    echo "$E2E_PASSED passed, $E2E_FAILED failed"
    [ "$E2E_FAILED" -eq 0 ]
}

# run_cases NAME...: runs each check written as a function case_NAME, in turn, and reports it
# with its time; then the closing lines. False when any failed.
run_cases() {
    local name start
    for name in "$@"; do
        start=$(now_us)
        if "case_$name"; then
            ok "$name" "$((($(now_us) - start) / 1000)) ms"
        else
            not_ok "$name"
        fi
    done
    report_summary
}
