#!/usr/bin/env bash
# Builds everything and runs every test: unit tests (plain and under AddressSanitizer and
# UndefinedBehaviorSanitizer), the Win32 cross build, the real-window tests under Xvfb and Wine,
# and a short fuzzing run. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh

step() { printf '\n==== %s\n' "$*"; }

step "Build and unit tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -L unit --output-on-failure -j "$jobs"

step "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTOR_SANITIZE=ON -DZANTOR_BENCH=OFF -DZANTOR_GTK=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -L unit --output-on-failure -j "$jobs"

if [ -f cmake/mingw-w64.cmake ]; then
  step "Win32 cross build"
  scripts/build-win32.sh
fi

for suite in tests/e2e/*/run.sh; do
  [ -x "$suite" ] || continue
  step "Real-window tests: $suite"
  ZANTOR_ROOT="$root" ZANTOR_BUILD="$root/build/release" "$suite"
done

if [ -x fuzz/run.sh ]; then
  step "Fuzzing the machine for 60 seconds"
  fuzz/run.sh 60
fi

step "All tests passed"
