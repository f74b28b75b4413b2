#!/usr/bin/env bash
# Builds the web page: the machine compiled to WebAssembly with Debian's emscripten, and the
# page's own files, into the static folder build/web/ that any static web server can serve.
#   scripts/build-web.sh            (then e.g. python3 -m http.server -d build/web 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tree=$root/build/web-wasm
out=$root/build/web
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

# Debian's emscripten runs its optimiser on Node with Debian's acorn, which sits here; so do
# the minifiers of the page's own scripts and style.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
missing() { echo "$1 is missing: run scripts/install-deps.sh web" >&2; exit 1; }
command -v emcmake >/dev/null || missing emscripten
command -v optipng >/dev/null || missing optipng
node -e "require('terser'); require('clean-css')" 2>/dev/null || missing "node-terser or node-clean-css"

# emcc turns inlining off for -Oz, which leaves every small library function out of line: the
# code is both larger and slower. Inlining on again gives the smallest module.
size="-Oz -finline-functions -DNDEBUG"
# (emcmake prints the command it runs; only a failure is worth showing.)
if ! log=$(emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="$size" -DCMAKE_C_FLAGS_MINSIZEREL="$size" \
    -DZANTOR_TESTS=OFF -DZANTOR_BENCH=OFF -DZANTOR_GTK=OFF 2>&1); then
    echo "$log" >&2
    exit 1
fi
cmake --build "$tree" -j "$jobs" --target zantor_web

rm -rf "$out.new"
mkdir -p "$out.new"
cp "$tree/frontends/web/zantor.wasm" "$out.new/"
# The page's scripts in one: emscripten's loader, the parts of the page, then the page itself
# (one request less before the first paint).
scripts="a11y.js storage.js scale.js update.js app.js"
for name in $(cd frontends/web/page && ls); do
    case " $scripts " in *" $name "*) ;; *) cp "frontends/web/page/$name" "$out.new/" ;; esac
done
(cd frontends/web/page && cat "$tree/frontends/web/zantor.js" $scripts) >"$out.new/zantor.js"
python3 frontends/web/make_icons.py assets/zantor.ico "$out.new"

# What the page downloads, made smaller without changing what it does: the scripts without
# comments and with short local names (the global names the parts share stay), the style
# without comments and spaces, the icons recompressed with their pixels and format unchanged.
minify_script() {
    node -e "require('terser').minify(require('fs').readFileSync(process.argv[1], 'utf8'),
        { ecma: 2020, compress: { passes: 2 }, mangle: true, format: { comments: false } })
        .then((r) => require('fs').writeFileSync(process.argv[1], r.code + '\\n'))
        .catch((e) => { console.error(process.argv[1] + ': ' + e); process.exit(1); })" "$1"
}
minify_script "$out.new/zantor.js"
node -e "const fs = require('fs'), file = process.argv[1];
    const r = new (require('clean-css'))({ level: 1 }).minify(fs.readFileSync(file, 'utf8'));
    if (r.errors.length) { console.error(file + ': ' + r.errors.join('; ')); process.exit(1); }
    fs.writeFileSync(file, r.styles + '\\n')" "$out.new/style.css"
# (optipng counts raw bytes; the server's gzip sees them again, so an icon is kept only when
# it is smaller gzipped too.)
for icon in "$out.new"/*.png; do
    optipng -quiet -o7 -nc -nb -np -strip all "$icon" -out "$icon.small"
    if [ "$(gzip -9c "$icon.small" | wc -c)" -lt "$(gzip -9c "$icon" | wc -c)" ]; then
        mv "$icon.small" "$icon"
    else
        rm "$icon.small"
    fi
done
# The service worker's cache is named after the page's contents, so a new build replaces it.
python3 frontends/web/stamp_worker.py "$out.new"
minify_script "$out.new/sw.js"
rm -rf "$out"
mv "$out.new" "$out"
echo "build/web: $(ls "$out" | tr '\n' ' ')"
