#!/usr/bin/env bash
# The page in a real browser: builds build/web/, installs the pinned puppeteer-core (it
# drives Debian's chromium and downloads no browser), and runs suite.mjs against a static
# server on 127.0.0.1 that the suite starts and stops.
#   tests/e2e/web/run.sh [CASE ...]      (a CASE is any part of a case's name)
# The last line printed is "N passed, N failed"; the exit status is non-zero on a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZANTOR_ROOT=${ZANTOR_ROOT:-$(cd "$here/../../.." && pwd)}
export ZANTOR_BUILD=${ZANTOR_BUILD:-$ZANTOR_ROOT/build/release}

for tool in chromium node npm em++ python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh web" >&2; exit 1; }
done
[ -x "$ZANTOR_BUILD/frontends/headless/zantor-keys" ] || { echo "missing zantor-keys: build first" >&2; exit 1; }

"$ZANTOR_ROOT/scripts/build-web.sh" >/dev/null

# npm ci again only when the lock file changed since the last install.
cd "$here"
if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null
    cp package-lock.json node_modules/.installed-lock.json
fi

exec node suite.mjs "$@"
