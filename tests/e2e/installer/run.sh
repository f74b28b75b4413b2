#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix on a private Xvfb screen: its licence
# page, a silent install (/S) with its files, Start-menu shortcut and entry among the
# installed programs, the installed program's window, and a silent uninstall that leaves
# nothing behind.
#   ZANTOR_ROOT=<tree> ZANTOR_BUILD=<tree>/build/release tests/e2e/installer/run.sh
#   ZANTOR_WIN32_BUILD  the cross build with the installer (default: <tree>/build/win32,
#                       which scripts/build-win32.sh makes; it is built when missing)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}
win32=${ZANTOR_WIN32_BUILD:-$ZANTOR_ROOT/build/win32}
licence=$ZANTOR_ROOT/assets/licence.txt

if ! ls "$win32"/pc-zantor-*-setup.exe >/dev/null 2>&1 || ! [ -f "$win32/zantor-installer-checks.exe" ]; then
  "$ZANTOR_ROOT/scripts/build-win32.sh" >/dev/null
fi
installer=$(ls "$win32"/pc-zantor-*-setup.exe 2>/dev/null | head -n1)
checks=$win32/zantor-installer-checks.exe
version=${installer##*/pc-zantor-}
version=${version%-setup.exe}

work=$(mktemp -d "${TMPDIR:-/tmp}/zantor-installer.XXXXXX")
E2E_DIR=$work
# From the start, so that no case can reach the user's own prefix.
export WINEPREFIX=$work/prefix
app_pid=""
cleanup() {
  stop_processes "$app_pid"
  stop_wine
  stop_processes "$XVFB_PID"
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/e2e/lib/e2e.sh
source "$here/../lib/e2e.sh"
# shellcheck source=tests/e2e/package/suite.sh
source "$here/../package/suite.sh"

# Wine prints its lines with CR LF.
win() { wine "$@" 2>>"$work/wine.log" | tr -d '\r'; }
program_dir='C:\Program Files\PC Zantor'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\PCZantor'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\PC Zantor.lnk'
unix_path() { winepath -u "$1" 2>/dev/null; }

case_installer_is_built() {
  [ -n "$installer" ] && [ -f "$checks" ] || fail "no installer in $win32" || return 1
  [ -n "$version" ] || fail "no version in the installer's name"
}

# The installer's menu builder stays out of the user's desktop.
case_wine_starts() {
  start_xvfb 1024x768 || fail "no X server" || return 1
  start_wine_prefix "$work/prefix" "winemenubuilder.exe=d" || fail "wineboot failed"
}

# version FILE NAME: one string of FILE's version resource.
# One field of a file's version resource. A wine start that answers nothing (seen once on a
# loaded machine) is asked again.
version_string() {
  local value="" attempt
  for attempt in 1 2 3; do
    value=$(win "$checks" version "$(winepath -w "$1" 2>/dev/null)" | sed -n "s/^$2=//p")
    [ -n "$value" ] && break
  done
  printf '%s\n' "$value"
}

# Both the installer and the program it installs name the product and this version.
case_version_resources() {
  local file name product release
  for file in "$installer" "$win32/zantor.exe"; do
    name=$(basename "$file")
    product=$(version_string "$file" ProductName)
    [ "$product" = "PC Zantor" ] || fail "$name: ProductName '$product'" || return 1
    release=$(version_string "$file" ProductVersion)
    [ "$release" = "$version" ] || fail "$name: ProductVersion '$release', not $version" || return 1
    [ -n "$(version_string "$file" FileDescription)" ] || fail "$name: no FileDescription" || return 1
  done
}

# Started as a user starts it, the installer's first page shows the program's licence.
case_licence_page_shows_the_licence() {
  wine "$installer" 2>>"$work/wine.log" &
  local setup=$!
  local result
  result=$(win "$checks" licence-page "$(winepath -w "$licence" 2>/dev/null)")
  kill "$setup" 2>/dev/null
  wait "$setup" 2>/dev/null
  wineserver -w
  [ "$result" = "licence-page=same" ] || fail "licence page: $result"
}

case_silent_install() {
  wine "$installer" /S 2>>"$work/wine.log"
  local status=$?
  wineserver -w
  [ "$status" = 0 ] || fail "the installer ended with $status" || return 1
  local dir
  dir=$(unix_path "$program_dir")
  cmp -s "$dir/zantor.exe" "$win32/zantor.exe" || fail "zantor.exe is not installed as built" || return 1
  cmp -s "$dir/licence.txt" "$licence" || fail "licence.txt is not the program's licence" || return 1
  [ -f "$dir/uninstall.exe" ] || fail "no uninstaller"
}

case_start_menu_shortcut() {
  local facts
  facts=$(win "$checks" shortcut "$shortcut")
  grep -qxF "target=$program_dir\\zantor.exe" <<<"$facts" || fail "shortcut: $facts" || return 1
  grep -qxF "icon=$program_dir\\zantor.exe,0" <<<"$facts" || fail "shortcut icon: $facts"
}

# registry_value NAME: one value of the uninstall entry.
registry_value() { win reg query "$uninstall_key" /v "$1" | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

# The entry among the installed programs: name, version, icon and how to uninstall.
case_uninstall_entry() {
  local expected=(
    "DisplayName=PC Zantor"
    "DisplayVersion=$version"
    "DisplayIcon=$program_dir\\zantor.exe,0"
    "UninstallString=\"$program_dir\\uninstall.exe\""
    "QuietUninstallString=\"$program_dir\\uninstall.exe\" /S"
    "Publisher=The PC Zantor project"
  )
  local pair name value
  for pair in "${expected[@]}"; do
    name=${pair%%=*}
    value=$(registry_value "$name")
    [ "$value" = "${pair#*=}" ] || fail "$name is '$value', not '${pair#*=}'" || return 1
  done
}

# Icons read back with icoutils. icon_groups EXE: EXE's icon groups, in the order it holds them.
icon_groups() { wrestool -l -t 14 "$1" 2>/dev/null | sed -n 's/.*--name=\([^ ]*\) .*/\1/p'; }
# first_icon EXE: "SIDExSIDE@BITS" for each image of EXE's first icon group, the one Explorer,
# the taskbar and shortcuts show (ICON_GROUP is its name).
first_icon() {
  ICON_GROUP=$(icon_groups "$1" | head -n1)
  wrestool -x -t 14 -n "$ICON_GROUP" "$1" -o "$work/icon.ico" 2>/dev/null || return 0
  icon_images "$work/icon.ico"
}
icon_images() {
  icotool -l "$1" 2>/dev/null |
    sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2@\3/p' | xargs
}

# The installed program, its installer and its uninstaller show the application's icon at
# every size Windows asks for, 16 to 256 pixels, in 32-bit colour with alpha; the program's
# own icon group 107 (its About box's) is still the reference's icon, unchanged.
case_icons_read_back() {
  command -v wrestool >/dev/null && command -v icotool >/dev/null ||
    fail "icoutils is missing (scripts/install-deps.sh win32)" || return 1
  local expected="16x16@32 20x20@32 24x24@32 32x32@32 40x40@32 48x48@32 64x64@32 256x256@32"
  local dir file images
  dir=$(unix_path "$program_dir")
  for file in "$dir/zantor.exe" "$installer" "$dir/uninstall.exe"; do
    images=$(first_icon "$file")
    [ "$images" = "$expected" ] ||
      fail "$(basename "$file"): its first icon group ($ICON_GROUP) holds: ${images:-nothing}" || return 1
  done
  [ "$(icon_groups "$dir/zantor.exe" | xargs)" = "1 107" ] ||
    fail "zantor.exe's icon groups: $(icon_groups "$dir/zantor.exe" | xargs)" || return 1
  # wrestool may pad the file it writes: the icon is its start, directory and images.
  local reference=$ZANTOR_ROOT/assets/zantor.ico
  wrestool -x -t 14 -n 107 "$dir/zantor.exe" -o "$work/group-107.ico" 2>/dev/null &&
    cmp -s -n "$(stat -c %s "$reference")" "$work/group-107.ico" "$reference" ||
    fail "icon group 107 is not assets/zantor.ico: $(icon_images "$work/group-107.ico")"
}

window_id() {
  local w
  for w in $(xdotool search --onlyvisible --name '^PC Zantor$' 2>/dev/null); do
    xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"zantor.exe"' && { echo "$w"; return 0; }
  done
  return 1
}
window_found() { window=$(window_id); }

# The installed program, started from where the shortcut points, shows the face of a fresh
# calculator (inside its outline, as the software canvas draws it) and ends on Alt+Q.
case_installed_program_shows_its_window() {
  wine "$program_dir\\zantor.exe" 2>>"$work/wine.log" &
  app_pid=$!
  wait_for "the window" 30 window_found || fail "no window of the installed zantor.exe" || return 1
  wait_for "the first paint" 10 window_painted "$window" || fail "the window is never painted" || return 1
  shows_fresh_face "$window" "$KEYS_TOOL" || return 1
  ends_on_alt_q "$window" "$app_pid"
  local status=$?
  app_pid=""
  wineserver -w
  return $status
}

case_silent_uninstall_leaves_nothing() {
  wine "$program_dir\\uninstall.exe" /S 2>>"$work/wine.log"
  wineserver -w # the uninstaller goes on from a copy of itself and removes the original
  local dir link
  dir=$(unix_path "$program_dir")
  link=$(unix_path "$shortcut")
  [ -n "$dir" ] && [ -n "$link" ] || fail "winepath" || return 1
  ! [ -e "$dir" ] || fail "left: $(ls -A "$dir" | tr '\n' ' ') in $program_dir" || return 1
  ! [ -e "$link" ] || fail "the Start-menu shortcut is left" || return 1
  ! win reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
}

run_cases installer_is_built wine_starts version_resources licence_page_shows_the_licence \
  silent_install start_menu_shortcut uninstall_entry icons_read_back installed_program_shows_its_window \
  silent_uninstall_leaves_nothing
