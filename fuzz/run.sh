#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each one that was built (or those named), the
# time split evenly among them.
#   fuzz/run.sh SECONDS [-parallel=N] [NAME...] [more libFuzzer options]
# SECONDS is the time of all the targets together, in CPU seconds; -parallel=N runs N targets
# at a time (default 1), so the run takes about SECONDS/N. (With libFuzzer's -jobs=J, each
# target runs J jobs of its share each, their figures added up.) A target is fuzz/NAME.cpp
# and a line in fuzz/CMakeLists.txt; its seeds, if any, are in fuzz/corpus/NAME/ and are only
# read. Each target gets a line (inputs run, edges covered, findings, the slowest input), then
# the count: "N passed, N failed". Findings are kept in build/fuzz/artifacts/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
parallel=1
options=()
named=()
for option in "$@"; do
  case $option in
    -parallel=*) parallel=${option#-parallel=} ;;
    -*) options+=("$option") ;;
    *) named+=("$option") ;;
  esac
done

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZANTOR_FUZZ=ON -DZANTOR_GTK=OFF >/dev/null
cmake --build build/fuzz
root=$PWD
targets=()
if [ ${#named[@]} -gt 0 ]; then
  targets=("${named[@]}")
else
  for program in build/fuzz/fuzz/*_fuzzer; do
    [ -x "$program" ] && targets+=("$(basename "$program")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target was built" >&2; exit 1; }
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run_target NAME: fuzzes NAME for its share of the time; its log goes to $scratch/NAME.log.
run_target() {
  local name=$1 artifacts=$root/build/fuzz/artifacts/$1 seeds=()
  mkdir -p "$artifacts" "$scratch/$name.corpus"
  [ -d "fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  # A worker's own logs (with -jobs) land in the artifact folder too.
  (cd "$artifacts" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$root/build/fuzz/fuzz/$name" -max_total_time="$each" -timeout=5 -max_len=512 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" "${options[@]}" \
    "$scratch/$name.corpus" "${seeds[@]}" >"$scratch/$name.log" 2>&1)
  echo $? >"$scratch/$name.status"
}

# logs NAME: the run's log and its jobs' logs (fuzz-N.log in the artifact folder).
logs() {
  echo "$scratch/$1.log"
  find "build/fuzz/artifacts/$1" -maxdepth 1 -name 'fuzz-*.log' -newer "$scratch/start"
}

touch "$scratch/start"
running=0
for name in "${targets[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

passed=0
failed=0
for name in "${targets[@]}"; do
  log=$scratch/$name.log
  status=$(cat "$scratch/$name.status" 2>/dev/null || echo 1)
  mapfile -t all < <(logs "$name")
  # Inputs add up over the jobs; the edges and the slowest input are the most any job saw.
  inputs=$(cat "${all[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{n += $1} END {print n + 0}')
  # (A target that failed at its first input has no figures: none is no failure of the script.)
  edges=$(cat "${all[@]}" | { grep -o 'cov: [0-9]*' || true; } | cut -d' ' -f2 | sort -n | tail -n1)
  slowest=$(cat "${all[@]}" | sed -n 's/^slowest input: \([0-9.]*\) ms$/\1/p' | sort -g | tail -n1)
  # A finding is an input kept in the artifact folder by this run: a crash, a broken
  # invariant, a leak, a time-out or too much memory.
  findings=$(find "build/fuzz/artifacts/$name" -maxdepth 1 -type f -newer "$scratch/start" \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  [ "$status" = 0 ] || [ "$findings" -gt 0 ] || findings=1
  line="$name: $inputs inputs, ${edges:-?} edges, $findings findings, slowest input ${slowest:-?} ms"
  if [ "$status" = 0 ] && [ "$findings" = 0 ]; then
    echo "ok - $line"
    passed=$((passed + 1))
  else
    echo "not ok - $line"
    grep -E 'ERROR|invariant broken|SUMMARY|Test unit written|ALARM' "$log" | head -n 8 | sed 's/^/    /'
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
