#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack, judged by lintian, appstreamcli and
# desktop-file-validate, installed with apt-get into this very system, its programs and man
# pages used, the calculator started under Xvfb from its desktop entry, then removed again,
# leaving nothing behind. It installs into the system, so it runs as root only; a package
# left installed by an interrupted run is removed first, so it can always be run again.
#   ZANTOR_ROOT=<tree> ZANTOR_BUILD=<tree>/build/release tests/e2e/package/run.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}
PACKAGE=pc-zantor
export LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive NO_AT_BRIDGE=1 GDK_BACKEND=x11

# shellcheck source=tests/e2e/lib/e2e.sh
source "$here/../lib/e2e.sh"
# shellcheck source=tests/e2e/package/suite.sh
source "$here/suite.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the package test installs into the system and runs only as root"
  report_summary
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zantor-package.XXXXXX")
chmod 755 "$work" # apt's own user reads the package from here
E2E_DIR=$work
APP_PID=""
is_installed() { dpkg-query -W -f='${db:Status-Status}' "$PACKAGE" 2>/dev/null | grep -qx installed; }
remove_package() { apt-get remove -y -qq "$PACKAGE" >"$work/remove.log" 2>&1; }
cleanup() {
  stop_processes "$APP_PID" "$BUS_PID" "$XVFB_PID"
  is_installed && remove_package
  rm -rf "$work"
}
trap cleanup EXIT

deb=""
case_package_is_built() {
  cpack -G DEB -B "$work/package" --config "$ZANTOR_BUILD/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n3 "$work/cpack.log")" || return 1
  deb=$(ls "$work"/package/${PACKAGE}_*.deb 2>/dev/null | head -n1)
  [ -n "$deb" ] || fail "cpack wrote no package"
}

# No error and no warning; information tags (I:) and overrides are allowed, but for those that
# find the programs unhardened (no immediate binding, no checked buffer functions).
case_lintian_finds_no_error_or_warning() {
  [ -n "$deb" ] || fail "no package" || return 1
  lintian --fail-on none --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian did not run: $(tail -n3 "$work/lintian.log")" || return 1
  ! grep -E '^[EW]: ' "$work/lintian.log" >&2 || fail "lintian complains" || return 1
  ! grep -E 'hardening-no-(bindnow|fortify-functions)' "$work/lintian.log" >&2 ||
    fail "lintian finds the programs unhardened"
}

# The software centre's metadata and the desktop entry, as the package holds them.
case_metadata_is_valid() {
  [ -n "$deb" ] || fail "no package" || return 1
  dpkg-deb -x "$deb" "$work/unpacked"
  local metainfo
  metainfo=$(ls "$work"/unpacked/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
  [ "$(wc -w <<<"$metainfo")" = 1 ] || fail "metainfo files: '$metainfo'" || return 1
  appstreamcli validate --no-net --no-color "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream.log")" || return 1
  ! grep -E '^[EW]: ' "$work/appstream.log" >&2 || fail "appstreamcli warns" || return 1
  local desktop_id
  desktop_id=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -f "$work/unpacked/usr/share/applications/$desktop_id" ] ||
    fail "the metainfo names $desktop_id, which the package does not hold" || return 1
  desktop-file-validate "$work/unpacked/usr/share/applications/$desktop_id" >&2 ||
    fail "desktop-file-validate" || return 1
  # The desktop's icons, each drawn for its size, and the scalable one.
  local side picture
  for side in 16 32 48 64 128 256; do
    picture=$work/unpacked/usr/share/icons/hicolor/${side}x$side/apps/pc-zantor.png
    [ "$("$CONVERT" "$picture" -format '%wx%h %[channels]' info: 2>/dev/null)" = "${side}x$side srgba" ] ||
      fail "the ${side}x$side icon is $("$CONVERT" "$picture" -format '%wx%h %[channels]' info: 2>&1)" || return 1
  done
  [ -s "$work/unpacked/usr/share/icons/hicolor/scalable/apps/pc-zantor.svg" ] || fail "no scalable icon" || return 1
  # One publisher, named as the About box names it ("Written by the PC Zantor project.").
  local publisher
  publisher=$(sed -n 's/.*Written by the \([^.]*\)\..*/\1/p' "$ZANTOR_ROOT/frontends/common/about_text.inc")
  [ -n "$publisher" ] || fail "no publisher in the About box's text" || return 1
  [ "$(dpkg-deb -f "$deb" Maintainer)" = "The $publisher <developers@pczantor.org>" ] ||
    fail "the package's maintainer is '$(dpkg-deb -f "$deb" Maintainer)'" || return 1
  grep -qF "<developer_name>The $publisher</developer_name>" "$metainfo" ||
    fail "the metainfo's developer is not The $publisher"
}

# The package's files, listed before the install, to be checked after the removal.
case_apt_installs_the_package() {
  [ -n "$deb" ] || fail "no package" || return 1
  if is_installed; then
    echo "    (removing the $PACKAGE left installed before this test)"
    remove_package || fail "apt-get remove of the earlier $PACKAGE: $(tail -n3 "$work/remove.log")" || return 1
  fi
  dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's|/$||; /^$/d' >"$work/contents"
  local path
  while IFS= read -r path; do
    [ -e "$path" ] && echo "$path"
  done <"$work/contents" >"$work/there-before"
  apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    fail "apt-get install: $(tail -n5 "$work/install.log")" || return 1
  is_installed || fail "dpkg does not list $PACKAGE as installed" || return 1
  [ "$(command -v pc-zantor)" = /usr/bin/pc-zantor ] || fail "pc-zantor is not on PATH" || return 1
  [ "$(command -v zantor-keys)" = /usr/bin/zantor-keys ] || fail "zantor-keys is not on PATH"
}

# The version the programs tell is the package's own.
package_version() { dpkg-query -W -f='${Version}' "$PACKAGE"; }

case_installed_zantor_keys_adds() {
  local shown
  shown=$(/usr/bin/zantor-keys 2 + 3 =) || fail "zantor-keys failed" || return 1
  [ "$shown" = " 5.00" ] || fail "zantor-keys 2 + 3 = shows '$shown'" || return 1
  shown=$(/usr/bin/zantor-keys --version) || fail "zantor-keys --version failed" || return 1
  [ "$shown" = "zantor-keys (PC Zantor) $(package_version)" ] ||
    fail "zantor-keys --version says '$shown', the package is $(package_version)"
}

# need_display: the suite's one X server, started by the first case that needs it.
need_display() { [ -n "$XVFB_PID" ] || start_xvfb 1024x768; }

# answer BUS ARGS...: the installed pc-zantor with ARGS under a timeout, on a session bus of
# its own (BUS "bus", by dbus-run-session), on the suite's bus ("suite") or with no bus at
# all ("none", nor one to find in a runtime folder); STATUS, and $work/out and $work/err.
answer() {
  local bus=$1
  shift
  local runner=(env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/no-runtime") outer=err
  # The bus's own complaints (it cannot raise its file limit) stay out of the program's stderr.
  [ "$bus" = bus ] && runner=(dbus-run-session -- bash -c 'exec "$@" 2>"$0"' "$work/err") outer=bus.log
  [ "$bus" = suite ] && runner=(env)
  "${runner[@]}" timeout 10 /usr/bin/pc-zantor "$@" >"$work/out" 2>"$work/$outer" </dev/null
  STATUS=$?
}

# answers_without_window BUS: --help, -h and --version print and end with 0, an unknown option
# or an argument says so in one line and ends with 2; nothing else is written. A window would
# wait for the user: the timeout would end it with 124.
answers_without_window() {
  local bus=$1 args
  answer "$bus" --version
  [ "$STATUS" = 0 ] || fail "$bus: --version ends with $STATUS: $(cat "$work/err")" || return 1
  [ "$(cat "$work/out")" = "pc-zantor (PC Zantor) $(package_version)" ] ||
    fail "$bus: --version says '$(cat "$work/out")', the package is $(package_version)" || return 1
  [ ! -s "$work/err" ] || fail "$bus: --version wrote on stderr: $(cat "$work/err")" || return 1
  answer "$bus" --help
  [ "$STATUS" = 0 ] || fail "$bus: --help ends with $STATUS: $(cat "$work/err")" || return 1
  head -n1 "$work/out" | grep -q '^usage: pc-zantor ' || fail "$bus: --help: $(head -n3 "$work/out")" || return 1
  grep -q -- '--version' "$work/out" || fail "$bus: --help does not name --version" || return 1
  [ ! -s "$work/err" ] || fail "$bus: --help wrote on stderr: $(cat "$work/err")" || return 1
  mv "$work/out" "$work/help"
  answer "$bus" -h
  [ "$STATUS" = 0 ] && cmp -s "$work/out" "$work/help" || fail "$bus: -h is not --help ($STATUS)" || return 1
  for args in --frobnicate -x notes.txt; do
    answer "$bus" "$args"
    [ "$STATUS" = 2 ] || fail "$bus: '$args' ends with $STATUS" || return 1
    [ ! -s "$work/out" ] || fail "$bus: '$args' wrote on stdout: $(cat "$work/out")" || return 1
    [ "$(wc -l <"$work/err")" = 1 ] && grep -qF -- "\"$args\"" "$work/err" ||
      fail "$bus: '$args' says: $(cat "$work/err")" || return 1
  done
}

# With a display there, so that a program that did open its window would be seen to wait.
# And the man page describes the options --help lists, and no other.
case_installed_calculator_answers_its_command_line() {
  need_display || fail "no X server" || return 1
  answers_without_window none && answers_without_window bus || return 1
  local listed described
  listed=$(/usr/bin/pc-zantor --help | grep -o -E -- '(^| )--?[a-z][a-z-]*' | tr -d ' ' | sort -u | xargs)
  described=$(MANWIDTH=200 man pc-zantor 2>/dev/null | awk '/^[A-Z]/ { on = ($0 == "OPTIONS"); next } on' |
    grep -E '^ {7}-' | grep -o -E -- '--?[a-z][a-z-]*' | sort -u | xargs)
  [ -n "$listed" ] && [ "$listed" = "$described" ] ||
    fail "--help lists '$listed', the man page's OPTIONS describe '$described'"
}

case_man_finds_both_pages() {
  local page path
  # Some trimmed systems tell dpkg to leave every man page out (path-exclude).
  if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    fail "dpkg is set to leave man pages out (path-exclude in /etc/dpkg/dpkg.cfg.d)" || return 1
  fi
  for page in pc-zantor zantor-keys; do
    path=$(man -w "$page" 2>&1) || fail "man -w $page: $path" || return 1
    [ "$path" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page gives $path" || return 1
    man "$page" 2>/dev/null | grep -q "^NAME" || fail "man $page shows no page" || return 1
  done
}

# The command of the desktop entry's Exec line, without its field codes (%U and the like).
exec_line() {
  sed -n 's/^Exec=//p' /usr/share/applications/pc-zantor.desktop | head -n1 |
    sed 's/ *%[fFuUdDnNickvm]//g'
}
window_found() {
  WID=$(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null | head -n1)
  [ -n "$WID" ]
}

# Started as the desktop starts it, the installed program shows the face that the installed
# zantor-keys renders, and ends on Alt+Q.
case_desktop_entry_starts_the_calculator() {
  local command
  command=$(exec_line)
  [ -n "$command" ] || fail "the desktop entry has no Exec line" || return 1
  need_display || fail "no X server" || return 1
  start_bus || fail "no session bus" || return 1
  # As a launcher does: the command from the entry, found on PATH, from the home folder.
  (cd ~ && exec env -i HOME="$HOME" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" NO_AT_BRIDGE=1 $command) \
    >"$work/app.log" 2>&1 &
  APP_PID=$!
  wait_for "the window" 10 window_found || fail "no window from '$command': $(cat "$work/app.log")" || return 1
  wait_for "the first paint" 10 window_painted "$WID" || fail "the window is never painted" || return 1
  shows_fresh_face "$WID" /usr/bin/zantor-keys || return 1
  # On the bus of the running calculator too, the command line is answered on the spot and
  # nothing is handed over to it.
  answers_without_window suite || return 1
  [ "$(xdotool search --onlyvisible --classname '^pc-zantor$' | wc -l)" = 1 ] ||
    fail "another window showed" || return 1
  ends_on_alt_q "$WID" "$APP_PID"
  local status=$?
  APP_PID=""
  return $status
}

# The names the installed man page's FILES lists under ~/.config/pc-zantor/, one a line.
files_listed() {
  MANWIDTH=200 man pc-zantor 2>/dev/null | awk '/^[A-Z]/ { on = ($0 == "FILES"); next } on' |
    grep -o '~/\.config/pc-zantor/[A-Za-z0-9._-]*' | sed 's|.*/||' | sort -u
}
# start_at_home HOME: the installed calculator in a home of its own (no XDG_CONFIG_HOME, so its
# folder is the default one), on the suite's display and bus; APP_PID, WID, $work/app.log.
start_at_home() {
  (cd "$1" && exec env -i HOME="$1" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" NO_AT_BRIDGE=1 pc-zantor) \
    >"$work/app.log" 2>&1 &
  APP_PID=$!
  wait_for "the window" 10 window_found || fail "no window: $(cat "$work/app.log")" || return 1
  wait_for "the first paint" 10 window_painted "$WID" || fail "the window is never painted"
}
popup_menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --classname '^pc-zantor$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
  done
  return 1
}
# close_at_home: Alt+Q, and the program ends with 0 and says nothing.
close_at_home() {
  ends_on_alt_q "$WID" "$APP_PID" || return 1
  APP_PID=""
}
kept_files() { ls -A "$1/.config/pc-zantor" 2>/dev/null | sort; }
# box_found: a window of the program's other than the face (BOX names it); box_gone: none.
BOX=""
box_found() {
  BOX=$(xdotool search --onlyvisible --name '^PC Zantor$' 2>/dev/null | grep -vx "$WID" | head -n1)
  [ -n "$BOX" ]
}
box_gone() { ! box_found; }

# The man page's FILES are the files the program writes: none before the keep item is
# chosen; chosen from the menu, the settings and, at the close, the machine; a kept machine
# that does not load is moved aside. Each name listed is written, and nothing else.
case_man_page_lists_the_files_written() {
  local home=$work/home
  mkdir -p "$home"
  need_display || fail "no X server" || return 1
  [ -n "$BUS_PID" ] || start_bus || fail "no session bus" || return 1
  [ -n "$(files_listed)" ] || fail "the man page's FILES lists no file" || return 1
  start_at_home "$home" || return 1
  close_at_home || return 1
  [ -z "$(kept_files "$home")" ] || fail "written with keeping off: $(kept_files "$home" | xargs)" || return 1
  start_at_home "$home" || return 1
  xdotool mousemove --window "$WID" 150 140 click 3
  wait_for "the menu" 5 popup_menu_open || fail "no menu on a right-click" || return 1
  xdotool key k
  wait_for "the choice to be written" 5 test -s "$home/.config/pc-zantor/settings" ||
    fail "choosing the keep item wrote no settings" || return 1
  close_at_home || return 1
  [ -s "$home/.config/pc-zantor/machine.state" ] || fail "the close kept no machine" || return 1
  echo "not a machine" >"$home/.config/pc-zantor/machine.state"
  start_at_home "$home" || return 1
  # The machine set aside is told in a box of its own, which OK closes.
  wait_for "the box telling of the machine set aside" 10 box_found ||
    fail "a bad machine, and no box" || return 1
  xdotool windowfocus --sync "$BOX" && xdotool key Return
  wait_for "the box to close" 5 box_gone || fail "the box does not close" || return 1
  close_at_home || return 1
  grep -q machine.state "$work/app.log" || fail "a bad machine, and nothing said" || return 1
  [ "$(kept_files "$home")" = "$(files_listed)" ] ||
    fail "written: $(kept_files "$home" | xargs); the man page lists: $(files_listed | xargs)"
}

# apt-get remove takes every file and every folder of its own with it.
case_apt_removes_everything() {
  [ -s "$work/contents" ] || fail "no list of the package's files" || return 1
  remove_package || fail "apt-get remove: $(tail -n3 "$work/remove.log")" || return 1
  local status
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$PACKAGE" 2>/dev/null)
  [ -z "$status" ] || [ "${status:0:2}" = un ] || fail "dpkg still knows $PACKAGE: '$status'" || return 1
  # Folders such as /usr/share were there before and stay; nothing else may.
  local path left=0
  while IFS= read -r path; do
    grep -qxF -- "$path" "$work/there-before" && continue
    if [ -e "$path" ] || [ -L "$path" ]; then
      echo "    left: $path" >&2
      left=1
    fi
  done <"$work/contents"
  [ "$left" = 0 ] || fail "files of the package are left after apt-get remove"
}

run_cases package_is_built lintian_finds_no_error_or_warning metadata_is_valid \
  apt_installs_the_package installed_zantor_keys_adds man_finds_both_pages \
  installed_calculator_answers_its_command_line desktop_entry_starts_the_calculator \
  man_page_lists_the_files_written apt_removes_everything
