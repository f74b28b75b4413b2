#!/usr/bin/env bash
# Peak memory (maximum resident set) and time of zantor-keys pressing many keys read from
# standard input, "1 +" over and over, with and without --trace.
#   bench/zantor_keys_memory.sh [ZANTOR_KEYS] [KEYS]   (default the release build, 10000000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
keys_tool=${1:-$root/build/release/frontends/headless/zantor-keys}
count=${2:-10000000}
[ -x "$keys_tool" ] || { echo "no $keys_tool: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: scripts/install-deps.sh build" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zantor-keys-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
{ yes "1 +" || true; } | head -n $((count / 2)) >"$work/keys.txt"

for options in "" "--trace"; do
  # shellcheck disable=SC2086 # no option, or one
  /usr/bin/time -o "$work/time" -f "%M %e %x" "$keys_tool" $options <"$work/keys.txt" >/dev/null
  read -r peak_kb seconds status <"$work/time"
  printf '%-22s %s keys: peak %s kB, %s s, status %s\n' "zantor-keys $options" "$count" \
    "$peak_kb" "$seconds" "$status"
done
