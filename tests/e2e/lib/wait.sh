# shellcheck shell=bash
# Waiting with a deadline: on a condition, and on a program's end.

# poll SECONDS COMMAND...: runs COMMAND every POLL seconds until it succeeds (true) or SECONDS
# have passed on the clock (false). SECONDS may have a fraction of up to six digits. The
# deadline is real time, however long each try takes on a loaded machine.
POLL=0.02
now_us() { echo "${EPOCHREALTIME/./}"; }
poll() {
    local whole=${1%.*} fraction=000000
    [[ $1 == *.* ]] && fraction=${1#*.}000000
    local deadline=$(($(now_us) + whole * 1000000 + 10#${fraction:0:6}))
    shift
    while :; do
        "$@" && return 0
        [ "$(now_us)" -ge $deadline ] && return 1
        sleep "$POLL"
    done
}

# wait_for WHAT SECONDS COMMAND...: poll, saying on standard error what it timed out on.
wait_for() {
    local what=$1
    shift
    poll "$@" && return 0
    echo "    timed out waiting for $what" >&2
    return 1
}

# wait_exit PID SECONDS: waits for the process to end; EXIT_CODE is its exit code, or
# "running" when it has not ended by then. Not inside $(...): only the shell that started a
# process can wait for it, and a subshell would report -1 for one that ends meanwhile.
EXIT_CODE=""
wait_exit() {
    local pid=$1
    EXIT_CODE=running
    poll "$2" process_gone "$pid" || return 0
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }
