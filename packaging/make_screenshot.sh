#!/usr/bin/env bash
# The README's screenshot, frontends/gtk/screenshot.png: the face after the README's loan
# payment (the keys and the result of its "Monthly payment" row), drawn by zantor-keys as the
# window shows it, with the key colour outside the outline made transparent.
#   packaging/make_screenshot.sh ZANTOR_KEYS            writes the picture
#   packaging/make_screenshot.sh ZANTOR_KEYS --check    fails when the committed one differs
# Needs ImageMagick (the e2e group of scripts/install-deps.sh).
set -euo pipefail
keys_tool=$1 mode=${2:-write}
root=$(cd "$(dirname "$0")/.." && pwd)
picture=$root/frontends/gtk/screenshot.png
caption='PC Zantor after a loan payment'

grep -qF "![$caption](frontends/gtk/screenshot.png)" "$root/README.md" ||
  { echo "README.md shows the screenshot without the caption \"$caption\"" >&2; exit 1; }
row=$(grep -E '^\| Monthly payment on a [^|]*loan[^|]*\| `[^`]+` \| [^|]+ \|$' "$root/README.md") ||
  { echo "README.md has no \"Monthly payment\" row" >&2; exit 1; }
keys=$(sed -E 's/^[^`]*`([^`]+)`.*$/\1/' <<<"$row")
shows=$(sed -E 's/^.*\| ([^|]+) \|$/\1/' <<<"$row")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086 # the keys are words
display=$("$keys_tool" --screenshot "$work/face.png" $keys)
[ "$(echo $display)" = "$shows" ] ||
  { echo "the README's keys \`$keys\` show '$display', the README says $shows" >&2; exit 1; }
convert "$work/face.png" -transparent '#FF00FF' -define png:exclude-chunks=date,time \
  "PNG8:$work/screenshot.png"

if [ "$mode" = --check ]; then
  differing=$(compare -metric AE "$picture" "$work/screenshot.png" null: 2>&1) || true
  [ "$differing" = 0 ] && echo "the screenshot shows $shows, as its caption's keys give" && exit 0
  echo "frontends/gtk/screenshot.png differs from the face after \`$keys\` in $differing" \
    "pixels: run packaging/make_screenshot.sh build/release/frontends/headless/zantor-keys" >&2
  exit 1
fi
cp "$work/screenshot.png" "$picture"
echo "wrote $picture ($shows)"
