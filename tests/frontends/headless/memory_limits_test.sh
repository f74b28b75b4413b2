#!/usr/bin/env bash
# zantor-keys under a limit on its memory: endless input is pressed in the same small memory
# until it ends or is stopped, and memory running out anywhere is one line and status 2, never
# an abort.
#   memory_limits_test.sh ZANTOR_KEYS [SANITIZED]   (SANITIZED ON: skipped, status 77)
set -u
keys=$1
if [ "${2:-OFF}" = ON ]; then
  echo "skipped: the sanitizers reserve more address space than these limits allow"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

# Far below what the input would take if it were gathered first (10 M keys took 500 MB).
limit_kb=100000

# Endless input: still pressing keys when stopped, nothing said. timeout's 124 means it was
# still running; an abort would be 134.
status=$( (ulimit -v $limit_kb && yes "1 +" | timeout -s INT 2 "$keys" >"$work/out" 2>"$work/err"); echo $?)
if [ "$status" = 124 ] && [ ! -s "$work/err" ]; then pass; else
  fail "endless \"1 +\": status $status, $(head -c 200 "$work/err")"
fi

# A long input ends, under the same limit, with the sum of all of it.
status=$( (ulimit -v $limit_kb && yes "1 +" | head -n 3000000 | "$keys" >"$work/out" 2>"$work/err"); echo $?)
if [ "$status" = 0 ] && [ "$(cat "$work/out")" = " 3,000,000.00  PEND" ]; then pass; else
  fail "6 M keys under ${limit_kb} kB: status $status, $(cat "$work/out") $(head -c 200 "$work/err")"
fi

# Endless NUL bytes are one token that never ends: refused as soon as it is too long.
status=$( (ulimit -v $limit_kb && timeout 20 "$keys" </dev/zero >"$work/out" 2>"$work/err"); echo $?)
if [ "$status" = 2 ] && grep -q '^zantor-keys: the key "\\x00\\x00.*" at position 1 is longer' "$work/err"; then
  pass
else
  fail "/dev/zero: status $status, $(head -c 200 "$work/err")"
fi

# Memory running out, at every limit from too small to start to enough: a screenshot, the
# most the driver allocates. Each run either works, or says so in one line with status 2
# (or cannot start at all, which is the loader's, not ours: its libraries or its thread-local
# storage do not fit).
out_of_memory=0 worked=0
for kb in $(seq 4000 100 16000); do
  status=$( (ulimit -v "$kb" && "$keys" --screenshot "$work/face.png" 1 + 2 >"$work/out" 2>"$work/err"); echo $?)
  if [ "$status" = 0 ] && [ "$(cat "$work/out")" = " 2_  PEND" ]; then
    worked=$((worked + 1))
  elif [ "$status" = 2 ] && [ "$(cat "$work/err")" = "zantor-keys: out of memory" ]; then
    out_of_memory=$((out_of_memory + 1))
  elif [ "$status" = 127 ] && grep -qE "error while loading shared libraries|cannot allocate TLS data" "$work/err"; then
    :
  else
    fail "screenshot under $kb kB: status $status, $(head -c 300 "$work/err")"
    break
  fi
done
if [ $out_of_memory -gt 0 ] && [ $worked -gt 0 ]; then pass; else
  fail "no limit between 4 and 16 MB both ran out ($out_of_memory) and worked ($worked)"
fi

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
