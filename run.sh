#!/usr/bin/env bash
# Builds PC Zantor and starts it: the window when there is a display, otherwise the
# headless driver reading keys from the terminal.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build gui
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)"
if [ -x build/release/frontends/gtk/pc-zantor ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/frontends/gtk/pc-zantor "$@"
fi
if [ -x build/release/frontends/gtk/pc-zantor ]; then
  echo "No display found (DISPLAY is not set): starting the headless driver instead." >&2
  echo "To see the window, run this from a desktop session, or under Xvfb: xvfb-run ./run.sh" >&2
fi
echo "Type keys separated by spaces (for example: 2 + 3 =), then Ctrl+D. zantor-keys --help lists them." >&2
exec build/release/frontends/headless/zantor-keys "$@"
