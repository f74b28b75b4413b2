#!/usr/bin/env bash
# The Win32 program, cross-built from Linux with mingw-w64:
#   build/win32/zantor.exe          one static exe, importing only Windows' own DLLs
#   build/win32/pc-zantor-win32.zip the release: zantor.exe and licence.txt
#   build/win32/pc-zantor-VERSION-setup.exe  the installer (NSIS), beside the zip
#   build/win32/zantor-win32-checks.exe, zantor-without-picture.exe, zantor-installer-checks.exe,
#                                   zantor-msaa-probe.exe, zantor-dpi-message.exe
#                                   for the Wine tests
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/win32
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh win32 package

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zantor zantor-win32-checks zantor-without-picture \
  zantor-installer zantor-installer-checks zantor-msaa-probe zantor-dpi-message \
  -j "$jobs"

# Everything beyond the system's own DLLs would be missing on a bare Windows.
allowed='^(GDI32|KERNEL32|USER32|msvcrt)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$build/zantor.exe" | sed -n 's/^\s*DLL Name: //p')
for dll in $imports; do
  if ! [[ $dll =~ $allowed ]]; then
    echo "zantor.exe imports $dll, which Windows does not provide" >&2
    exit 1
  fi
done

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp "$build/zantor.exe" "$staging/zantor.exe"
cp "$root/assets/licence.txt" "$staging/licence.txt"
rm -f "$build/pc-zantor-win32.zip"
(cd "$staging" && zip -q -X "$build/pc-zantor-win32.zip" zantor.exe licence.txt)
installer=$(ls "$build"/pc-zantor-*-setup.exe)
echo "Built $build/zantor.exe, $build/pc-zantor-win32.zip and $installer"
