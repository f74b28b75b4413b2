#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already present.
#   scripts/install-deps.sh [build] [gui] [win32] [fuzz] [e2e] [package] [web]   (no argument: all of them)
set -euo pipefail

declare -A groups=(
  [build]="cmake g++ make ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libpng-dev python3 time"
  [gui]="libgtk-3-dev fonts-dejavu-core"
  [e2e]="xvfb xauth libxdamage-dev xdotool imagemagick openbox wmctrl xclip x11-utils x11-xserver-utils dbus-daemon locales valgrind at-spi2-core python3-pyatspi orca speech-dispatcher"
  [win32]="g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 zip icoutils"
  [fuzz]="clang libclang-rt-14-dev"
  # The Debian package's and the Windows installer's tools and checks.
  [package]="lintian nsis appstream desktop-file-utils man-db groff-base"
  [web]="emscripten chromium nodejs npm python3 node-terser node-clean-css optipng pngquant brotli zopfli"
)

# Node and npm may come from another build of Node than Debian's: any on PATH will do.
declare -A commands=([nodejs]=node [npm]=npm)

wanted=("$@")
[ ${#wanted[@]} -eq 0 ] && wanted=(build gui e2e win32 fuzz package web)

missing=()
for group in "${wanted[@]}"; do
  for pkg in ${groups[$group]}; do
    if [ -n "${commands[$pkg]:-}" ] && command -v "${commands[$pkg]}" >/dev/null; then
      continue
    fi
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
