#!/usr/bin/env bash
# Builds the machine fuzzer with clang and runs it.
#   fuzz/run.sh SECONDS [more libFuzzer options]
# New inputs go to a scratch folder; the committed seed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZANTOR_FUZZ=ON -DZANTOR_GTK=OFF >/dev/null
cmake --build build/fuzz --target machine_fuzzer state_fuzzer
root=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Crashing inputs are kept in build/fuzz/artifacts; with -jobs the worker logs land there too.
mkdir -p build/fuzz/artifacts
cd build/fuzz/artifacts
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$root/build/fuzz/fuzz/machine_fuzzer" -max_total_time="$seconds" -timeout=5 -max_len=512 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$root/build/fuzz/artifacts/" "$@" "$scratch" "$root/fuzz/corpus"
