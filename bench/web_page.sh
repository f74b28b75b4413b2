#!/usr/bin/env bash
# The web page's size and speed: builds build/web/, then measures in Debian's headless
# chromium (bench/web_page.mjs) against a page that draws only an empty canvas, served from
# the same 127.0.0.1 server.
#   bench/web_page.sh [LOADS] [PRESSES]       (default 20 loads of each page, 1000 presses)
# Figures only: nothing here passes or fails on a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
modules=$root/tests/e2e/web
if ! cmp -s "$modules/package-lock.json" "$modules/node_modules/.installed-lock.json" 2>/dev/null; then
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
        cp package-lock.json node_modules/.installed-lock.json)
fi
# The script finds puppeteer-core beside the web tests.
NODE_PATH=$modules/node_modules exec node "$root/bench/web_page.mjs" "$root/build/web" "$@"
