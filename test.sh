#!/usr/bin/env bash
# Builds everything and runs every test: unit tests (plain and under AddressSanitizer and
# UndefinedBehaviorSanitizer), the Win32 cross build, the real-window tests under Xvfb and Wine,
# the package and installer tests, and a short fuzzing run. Installs what is missing first.
# A failing step does not stop the others; the last line counts the tests of every step
# ("N passed, N failed"), and the exit status is non-zero when any failed.
set -uo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)
logs=$(mktemp -d)
tailer=""
trap '[ -n "$tailer" ] && kill "$tailer" 2>/dev/null; rm -rf "$logs"' EXIT

scripts/install-deps.sh || { echo "0 passed, 1 failed"; exit 1; }

passed=0 failed=0
results=()
step() { printf '\n==== %s\n' "$*"; }
# count NAME PASSED FAILED: adds one step's counts to the totals.
count() {
  passed=$((passed + $2))
  failed=$((failed + $3))
  results+=("$(printf '%-40s %s passed, %s failed' "$1" "$2" "$3")")
}
# log NAME: the file that keeps a step's output.
log() { echo "$logs/${1//[^A-Za-z0-9_.-]/_}"; }
# logged NAME COMMAND...: runs the command, its output shown and kept in $(log NAME). The
# output goes to the file, not through a pipe, so a server a test leaves running cannot hold
# the step open; tail shows it as it comes.
logged() {
  local file status
  file=$(log "$1")
  shift
  : >"$file"
  tail -n +1 -f "$file" &
  tailer=$!
  "$@" >>"$file" 2>&1
  status=$?
  sleep 0.3 # tail's last lines
  kill "$tailer" 2>/dev/null
  wait "$tailer" 2>/dev/null
  tailer=""
  return "$status"
}
# A build has no tests of its own: it counts only when it fails, as one failed test.
build_step() {
  local name=$1
  shift
  if logged "$name" "$@"; then
    results+=("$(printf '%-40s %s' "$name" built)")
  else
    count "$name" 0 1
    return 1
  fi
}
# ctest's counts, from its line "100% tests passed, 0 tests failed out of 869".
ctest_step() {
  local name=$1 status line
  shift
  logged "$name" "$@"
  status=$?
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$(log "$name")" | tail -n1)
  if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    local bad=${BASH_REMATCH[1]} all=${BASH_REMATCH[2]}
    [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
    count "$name" $((all - bad)) "$bad"
  else
    count "$name" 0 1
  fi
}
# A suite's counts, from its last line "N passed, N failed" (a "suite: " before it is
# allowed); one without it counts as one test, passed or failed by its exit status.
suite_step() {
  local name=$1 status line
  shift
  logged "$name" "$@"
  status=$?
  line=$(tail -n1 "$(log "$name")")
  if [[ $line =~ ^([A-Za-z0-9_.-]+:\ )?([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    local good=${BASH_REMATCH[2]} bad=${BASH_REMATCH[3]}
    [ "$status" -ne 0 ] && [ "$bad" -eq 0 ] && bad=1
    count "$name" "$good" "$bad"
  elif [ "$status" -eq 0 ]; then
    count "$name" 1 0
  else
    count "$name" 0 1
  fi
}

step "Build and unit tests"
if build_step "build (release)" bash -c "cmake -S . -B build/release -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && cmake --build build/release -j $jobs"; then
  ctest_step "unit tests" ctest --test-dir build/release -L unit --output-on-failure -j "$jobs"
fi

step "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
if build_step "build (sanitizers)" bash -c "cmake -S . -B build/sanitize -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DZANTOR_SANITIZE=ON -DZANTOR_BENCH=OFF -DZANTOR_GTK=OFF >/dev/null &&
    cmake --build build/sanitize -j $jobs"; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest_step "unit tests (sanitizers)" ctest --test-dir build/sanitize -L unit --output-on-failure -j "$jobs"
fi

if [ -f cmake/mingw-w64.cmake ]; then
  step "Win32 cross build and installer"
  build_step "build (win32)" scripts/build-win32.sh
fi

for suite in tests/e2e/*/run.sh; do
  [ -x "$suite" ] || continue
  step "Real-window tests: $suite"
  ZANTOR_ROOT="$root" ZANTOR_BUILD="$root/build/release" suite_step "$suite" "$suite"
done

if [ -x fuzz/run.sh ]; then
  step "Fuzzing every input surface for 60 seconds"
  suite_step "fuzzing" fuzz/run.sh 60
fi

step "Summary"
printf '%s\n' "${results[@]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
