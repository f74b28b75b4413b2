#!/usr/bin/env bash
# Builds PC Zantor's program and starts it: the window when there is a display, otherwise the
# headless driver reading keys from the terminal. Only the program started is built, so the
# window shows without waiting for the tests and benchmarks (./test.sh builds those).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build gui
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
# The window's folder is there only when GTK was found.
if [ -d build/release/frontends/gtk ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build/release -j "$jobs" --target pc-zantor
  exec build/release/frontends/gtk/pc-zantor "$@"
fi
cmake --build build/release -j "$jobs" --target zantor-keys
if [ -d build/release/frontends/gtk ]; then
  echo "No display found (DISPLAY is not set): starting the headless driver instead." >&2
  echo "To see the window, run this from a desktop session, or under Xvfb: xvfb-run ./run.sh" >&2
fi
echo "Type keys separated by spaces (for example: 2 + 3 =), then Ctrl+D. zantor-keys --help lists them." >&2
exec build/release/frontends/headless/zantor-keys "$@"
