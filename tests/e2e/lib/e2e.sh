# shellcheck shell=bash
# What the real-window suites share (GTK under Xvfb, Win32 under Wine, the soak): a private X
# server, session bus, window manager and Wine prefix; polling with a deadline and waiting for
# a program's exit code; window grabs, the reference picture from zantor-keys --screenshot and
# the pixel comparison; the keys' places, asked of zantor-keys; and one way of reporting.
#
# A suite sets ZANTOR_ROOT and ZANTOR_BUILD, sources this file, and keeps a scratch folder
# in E2E_DIR for the helpers' own files.

: "${ZANTOR_ROOT:?ZANTOR_ROOT must name the source tree}"
: "${ZANTOR_BUILD:?ZANTOR_BUILD must name the build folder}"
KEYS_TOOL=${ZANTOR_KEYS:-$ZANTOR_BUILD/frontends/headless/zantor-keys}
# A stand-in may shadow ImageMagick's tools on PATH: these are the real ones.
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib/wait.sh
source "$E2E_LIB/wait.sh"
# shellcheck source=tests/e2e/lib/session.sh
source "$E2E_LIB/session.sh"
# shellcheck source=tests/e2e/lib/pictures.sh
source "$E2E_LIB/pictures.sh"
# shellcheck source=tests/e2e/lib/stacking.sh
source "$E2E_LIB/stacking.sh"
# shellcheck source=tests/e2e/lib/keys.sh
source "$E2E_LIB/keys.sh"
# shellcheck source=tests/e2e/lib/report.sh
source "$E2E_LIB/report.sh"
# shellcheck source=tests/e2e/lib/damage.sh
source "$E2E_LIB/damage.sh"
