#!/usr/bin/env python3
"""How long the page's unpacker (frontends/web/page/unpack.js) takes over the packed module,
in node and in Debian's headless chromium (a page served from 127.0.0.1 that reports back):
    bench/unpack_speed.py [MODULE.wasm] [LAUNCHES]   (default the module scripts/build-web.sh
                                                      packed, 5 launches)
For each launch (a fresh node or browser) the first run, which is what a page load pays, and
the median of the 10 after it; then the median of each over the launches. Also the sizes:
module raw, gzip -9, packed, and the unpacker minified as the page's scripts are, and
gzipped. Figures only: nothing here passes or fails on a time."""
import glob
import gzip
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import urllib.parse

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
UNPACKER = os.path.join(ROOT, "frontends", "web", "page", "unpack.js")
RUNS = 11

PAGE = """<!doctype html><meta charset="utf-8"><script src="unpack.js"></script><script>
fetch('module.lzma').then((r) => r.arrayBuffer()).then((buffer) => {
  const packed = new Uint8Array(buffer), times = [];
  for (let i = 0; i < %d; i++) {
    const start = performance.now();
    ZantorUnpack.lzma(packed);
    times.push(performance.now() - start);
  }
  fetch('result?' + encodeURIComponent(JSON.stringify(times)));
}).catch((e) => fetch('result?' + encodeURIComponent(JSON.stringify(String(e)))));
</script>""" % RUNS

NODE = """
const fs = require('fs');
const source = fs.readFileSync(process.argv[1], 'utf8');
const unpacker = new Function(source + '\\nreturn ZantorUnpack;')();
const packed = new Uint8Array(fs.readFileSync(process.argv[2])), times = [];
for (let i = 0; i < %d; i++) {
  const start = process.hrtime.bigint();
  unpacker.lzma(packed);
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
console.log(JSON.stringify(times));
""" % RUNS

MINIFY = """require('terser').minify(require('fs').readFileSync(process.argv[1], 'utf8'),
    { ecma: 2020, compress: { passes: 2 }, mangle: true, format: { comments: false } })
    .then((r) => process.stdout.write(r.code + '\\n'))"""


def in_chromium(folder):
    result = {}
    done = threading.Event()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def do_GET(self):
            if self.path.startswith("/result?"):
                result["times"] = json.loads(urllib.parse.unquote(self.path[len("/result?"):]))
                done.set()
                self.send_response(204)
                self.end_headers()
                return
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="unpack-speed-profile-")
    args = [os.environ.get("CHROMIUM", "/usr/bin/chromium"), "--headless", "--disable-gpu",
            "--no-first-run", "--disable-extensions", "--user-data-dir=" + profile,
            "http://127.0.0.1:%d/index.html" % server.server_address[1]]
    if os.getuid() == 0:
        args.insert(1, "--no-sandbox")
    browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not done.wait(60):
            sys.exit("unpack_speed.py: the page did not report")
    finally:
        browser.terminate()
        browser.wait()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    if not isinstance(result["times"], list):
        sys.exit("unpack_speed.py: the page failed: %s" % result["times"])
    return result["times"]


def summary(launches):
    first = statistics.median(times[0] for times in launches)
    warm = statistics.median(statistics.median(times[1:]) for times in launches)
    return "first run %.1f ms, after it %.1f ms (medians of %d launches)" % (first, warm,
                                                                               len(launches))


def main():
    modules = sys.argv[1:2] or glob.glob(os.path.join(ROOT, "build", "web-wasm", "zantor.joined.wasm"))
    if len(modules) != 1:
        sys.exit("unpack_speed.py: give the module (run scripts/build-web.sh first)")
    launches = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    folder = tempfile.mkdtemp(prefix="unpack-speed-")
    try:
        packed = os.path.join(folder, "module.lzma")
        subprocess.run([sys.executable, os.path.join(ROOT, "frontends", "web", "pack_module.py"),
                        modules[0], packed], check=True, stdout=subprocess.DEVNULL)
        shutil.copy(UNPACKER, os.path.join(folder, "unpack.js"))
        open(os.path.join(folder, "index.html"), "w").write(PAGE)
        module = open(modules[0], "rb").read()
        env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
        minified = subprocess.run(["node", "-e", MINIFY, UNPACKER], check=True, env=env,
                                  capture_output=True).stdout
        print("module %d bytes, gzip -9 %d, packed %d; unpacker minified %d, gzip -9 %d"
              % (len(module), len(gzip.compress(module, 9, mtime=0)), os.path.getsize(packed),
                 len(minified), len(gzip.compress(minified, 9, mtime=0))))
        node = [json.loads(subprocess.run(["node", "-e", NODE, UNPACKER, packed], check=True,
                                          capture_output=True).stdout) for _ in range(launches)]
        print("node:     " + summary(node))
        print("chromium: " + summary([in_chromium(folder) for _ in range(launches)]))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
