#!/usr/bin/env bash
# Builds the web page: the machine compiled to WebAssembly with Debian's emscripten, and the
# page's own files, into the static folder build/web/ that any static web server can serve.
#   scripts/build-web.sh            (then scripts/serve-page.py to try it)
# Every file but the page and the service worker is named after its contents, and each has
# its gzip (and, with Debian's brotli, brotli) copy beside it for a server to send as it is.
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
# The module with its memory's first contents in one piece (see join_memory.py).
python3 frontends/web/join_memory.py "$tree/frontends/web/zantor.wasm" "$tree/zantor.joined.wasm"
# Then packed with LZMA, some 11 % fewer bytes than the best gzip gives: the page unpacks it
# (unpack.js) before compiling it. The packing step checks that the unpacker gives back every
# byte, or fails.
python3 frontends/web/pack_module.py "$tree/zantor.joined.wasm" "$out.new/zantor.lzma" >/dev/null
# The page's scripts in one: emscripten's loader, the parts of the page, then the page itself
# (one request less before the first paint).
scripts="a11y.js storage.js scale.js tape.js update.js unpack.js app.js"
for name in $(cd frontends/web/page && ls); do
    case " $scripts " in *" $name "*) ;; *) cp "frontends/web/page/$name" "$out.new/" ;; esac
done
# (The module's functions go to the page under the short names the module exports them by,
# and of the loader's views of its memory only the bytes, which the page reads: see
# frontends/web/short_exports.py.)
python3 frontends/web/short_exports.py "$tree/frontends/web/zantor.js" "$out.new/zantor.js" \
    $(for name in $scripts; do echo "frontends/web/page/$name"; done)
python3 frontends/web/make_icons.py assets/zantor.ico "$out.new"

# What the page downloads, made smaller without changing what it does: the scripts without
# comments and with short names (each script is whole in one file: only the loader's name,
# which the web suite calls too, stays), the style without comments and spaces, the icons
# recompressed with their pixels and format unchanged; and a function that never uses its own
# "this" becomes an arrow (none is a constructor).
minify_script() {
    node -e "require('terser').minify(require('fs').readFileSync(process.argv[1], 'utf8'),
        { ecma: 2020,
          compress: { passes: 5, toplevel: true, top_retain: ['createZantor'], unsafe_arrows: true },
          mangle: { toplevel: true, reserved: ['createZantor'] },
          format: { comments: false, wrap_func_args: false } })
        .then((r) => require('fs').writeFileSync(process.argv[1], r.code + '\\n'))
        .catch((e) => { console.error(process.argv[1] + ': ' + e); process.exit(1); })" "$1"
}
minify_script "$out.new/zantor.js"
node -e "const fs = require('fs'), file = process.argv[1];
    const r = new (require('clean-css'))({ level: 1 }).minify(fs.readFileSync(file, 'utf8'));
    if (r.errors.length) { console.error(file + ': ' + r.errors.join('; ')); process.exit(1); }
    fs.writeFileSync(file, r.styles + '\\n')" "$out.new/style.css"
# The manifest without its spaces.
python3 -c 'import json, sys
text = json.dumps(json.load(open(sys.argv[1], encoding="utf-8")), separators=(",", ":"), ensure_ascii=False)
open(sys.argv[1], "w", encoding="utf-8").write(text + "\n")' "$out.new/manifest.webmanifest"
# The style then goes into the page itself, allowed by its hash alone: one request and one
# compressed stream less on a first visit, and the page's words and the style's pack together.
python3 - "$out.new" <<'EOF'
import base64, hashlib, os, sys
folder = sys.argv[1]
page_path, style_path = os.path.join(folder, "index.html"), os.path.join(folder, "style.css")
page = open(page_path, encoding="utf-8").read()
style = open(style_path, encoding="utf-8").read().strip()
link, allowed = '<link rel="stylesheet" href="style.css">\n', "style-src 'self'"
if page.count(link) != 1 or page.count(allowed) != 1 or "</style" in style:
    sys.exit("build-web.sh: the page does not take its style as expected")
digest = base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()
page = page.replace(link, "<style>" + style + "</style>\n")
page = page.replace(allowed, "style-src 'sha256-%s'" % digest)
open(page_path, "w", encoding="utf-8").write(page)
os.remove(style_path)
EOF
# The launcher's large icons, drawn in smooth shades, take a palette of their own (pngquant,
# where it is installed: the colours stay within what the eye tells apart), which is a third
# of their bytes; the small ones are exact already.
if command -v pngquant >/dev/null; then
    for icon in "$out.new"/icon-192.png "$out.new"/icon-512.png "$out.new"/icon-maskable-512.png; do
        pngquant --quality=85-98 --speed 1 --strip --force --output "$icon" "$icon"
    done
fi
# (optipng counts raw bytes; the server's gzip sees them again, so an icon is kept only when
# it is smaller gzipped too.)
# zopflipng, where the zopfli package gives it, packs the rows again with its stronger deflate.
smaller_icon() {
    if [ "$(gzip -9c "$icon.small" | wc -c)" -lt "$(gzip -9c "$icon" | wc -c)" ]; then
        mv "$icon.small" "$icon"
    else
        rm "$icon.small"
    fi
}
for icon in "$out.new"/*.png; do
    optipng -quiet -o7 -nc -nb -np -strip all "$icon" -out "$icon.small"
    smaller_icon
    if command -v zopflipng >/dev/null; then
        zopflipng -y -m --keepchunks=tRNS "$icon" "$icon.small" >/dev/null
        smaller_icon
    fi
done
# The files named after their contents, and the service worker's cache after the whole build,
# so a new build replaces it.
python3 frontends/web/stamp_worker.py "$out.new"
minify_script "$out.new/sw.js"
# The copies a server sends to a browser that takes them (Content-Encoding), made once here at
# the strongest settings, and kept only where smaller (a PNG is packed already: the brotli copy
# only where smaller than the gzip one too); the worker asks for the plain names and never
# lists them.
# (zopfli writes the same gzip format as gzip -9, some 6 % smaller.)
for file in "$out.new"/*; do
    if command -v zopfli >/dev/null; then zopfli --i15 "$file"; else gzip -9 -n -k "$file"; fi
    if [ "$(wc -c <"$file.gz")" -ge "$(wc -c <"$file")" ]; then rm "$file.gz"; fi
    command -v brotli >/dev/null || continue
    brotli -q 11 -k "$file"
    smallest=$(wc -c <"$([ -f "$file.gz" ] && echo "$file.gz" || echo "$file")")
    if [ "$(wc -c <"$file.br")" -ge "$smallest" ]; then rm "$file.br"; fi
done
rm -rf "$out"
mv "$out.new" "$out"
echo "build/web: $(ls "$out" | grep -v -e '\.gz$' -e '\.br$' | tr '\n' ' ')"
