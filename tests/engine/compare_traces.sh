#!/usr/bin/env bash
# Compares what the machine does now with what it did at an earlier commit, for a change that
# must not change behaviour (a fold of the engine, say): the same seeded random key scripts
# (every key under both shifts and every prefix, with the messages' waits) run through
# zantor-keys --json --trace and zantor-keys --trace at both commits, compared byte for byte,
# as are --help, --key-table and the face's screenshots in a few states.
#   tests/engine/compare_traces.sh BASE_COMMIT [SCRIPTS [SEED]]
#   ZANTOR_KEYS  this tree's zantor-keys (default build/release/..., built when missing)
# Prints the differing scripts and last "N passed, N failed" (a script, a picture or a text
# each count once); the exit status is non-zero when any differ.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
root=$PWD
base_rev=${1:?usage: $0 BASE_COMMIT [SCRIPTS [SEED]]}
count=${2:-2500}
seed=${3:-18}
keys_now=${ZANTOR_KEYS:-$root/build/release/frontends/headless/zantor-keys}
work=$(mktemp -d "${TMPDIR:-/tmp}/zantor-traces.XXXXXX")
cleanup() {
  git worktree remove --force "$work/base" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

build_keys() { # SOURCE BUILD
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build "$2" --target zantor-keys -j "${JOBS:-6}" >/dev/null
}
git worktree add --detach "$work/base" "$base_rev" >/dev/null 2>&1 ||
  { echo "no commit $base_rev"; echo "0 passed, 1 failed"; exit 1; }
build_keys "$work/base" "$work/base-build" || { echo "the base does not build"; echo "0 passed, 1 failed"; exit 1; }
if ! [ -x "$keys_now" ]; then
  build_keys "$root" "$root/build/release" || { echo "this tree does not build"; echo "0 passed, 1 failed"; exit 1; }
fi
keys_base=$work/base-build/frontends/headless/zantor-keys

python3 - "$count" "$seed" "$work/scripts" <<'PY'
import os, random, sys
count, seed, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
os.makedirs(out)
rng = random.Random(seed)
codes = ["#%d" % c for c in range(1, 40)]  # ON (#0) only as OFF then ON, below
prefixes = [["RCL"], ["STO"], ["DISP"], ["STO", "CFj"], ["RCL", "CFj"], ["STO", "+"], ["STO", "×"]]
shifts = ["ORANGE", "PURPLE"]
numbers = ["1", "2.5", "100", "0", "12", "360", "8", "0.5", "3", "1000000", "99999999999"]
flows = ["1000", "+/-", "CFj", "200", "CFj", "3", "Nj", "500", "CFj"]
tvm = ["360", "N", "6", "I/YR", "100000", "PV", "0", "FV", "PMT", "12", "P/YR", "AMORT", "=", "=", "="]
stats = ["2", "INPUT", "3", "Σ+", "4", "INPUT", "7", "Σ+", "5", "Σ+"]
single = ["C", "CALL", "=", "CFj", "Nj", "AMORT", "n!", "MAR", "BEG/END"]
for i in range(count):
    keys = []
    for _ in range(rng.randint(5, 60)):
        r = rng.random()
        if r < 0.35: keys.append(rng.choice(codes))
        elif r < 0.50: keys += rng.choice(prefixes)
        elif r < 0.62: keys += [rng.choice(shifts), rng.choice(codes + shifts)]
        elif r < 0.75: keys.append(rng.choice(numbers))
        elif r < 0.79: keys += flows[: rng.randint(1, len(flows))]
        elif r < 0.83: keys += tvm[rng.randint(0, 6):]
        elif r < 0.86: keys += stats[: rng.randint(2, len(stats))]
        elif r < 0.90: keys.append("wait")
        elif r < 0.93: keys += ["ORANGE", "#0", "#0"]  # OFF, then ON
        elif r < 0.96: keys.append(rng.choice(single))
        else: keys += ["STO", "CFj", rng.choice([".", "1", "4"]), rng.choice(["+", "-", "CFj", "Nj", "3"])]
    with open(os.path.join(out, "%04d.keys" % i), "w") as f:
        f.write(" ".join(keys) + "\n")
PY

run_all() { # ZANTOR_KEYS OUT
  local keys=$1 out=$2 f name i=0 line
  mkdir -p "$out"
  for f in "$work"/scripts/*.keys; do
    name=$(basename "$f" .keys)
    { "$keys" --json --trace <"$f" 2>&1; echo "exit $?"; "$keys" --trace <"$f" 2>&1; } >"$out/$name.txt"
  done
  "$keys" --help >"$out/help.text" 2>&1
  "$keys" --key-table >"$out/key-table.text" 2>&1
  while IFS= read -r line; do
    i=$((i + 1))
    # shellcheck disable=SC2086 # a line is the words of a command line
    "$keys" --screenshot "$out/face$i.png" $line >"$out/face$i.text" 2>&1
  done <<'STATES'
ORANGE
PURPLE
1000 +/- CFj 200 CFj 3 Nj
STO CFj . 2
360 N 6 I/YR 100000 PV 0 FV PMT AMORT = =
2 INPUT 3 Σ+ PURPLE
ORANGE --hold MAR
1 + 2 --hold =
200 n!
STATES
}
run_all "$keys_base" "$work/base-out"
run_all "$keys_now" "$work/now-out"

passed=0 failed=0
for f in "$work"/base-out/*; do
  name=$(basename "$f")
  if cmp -s "$f" "$work/now-out/$name"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "differs: $name"
    script=$work/scripts/${name%.txt}.keys
    [ -f "$script" ] && echo "    keys: $(cut -c1-200 "$script")"
  fi
done
echo "$count scripts from seed $seed, against $base_rev"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
