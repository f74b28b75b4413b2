#!/usr/bin/env python3
"""The page's size on the wire, from a built folder (scripts/build-web.sh):
    bench/page_size.py [FOLDER]        (default build/web)
For each file a first visit fetches (the worker's list of files, and the worker itself): its
bytes raw, at gzip -9, as the copy the folder ships for a server to send (.gz, .br; the file
itself where no smaller copy is kept), then the sums, with and without the install icons the
manifest names (which the worker fetches too). With the module (a .wasm, or packed as .lzma),
its sections as well.
Figures only: nothing here passes or fails on a size."""
import gzip
import lzma
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "frontends", "web"))
import join_memory  # noqa: E402  (the module's sections, read as the build reads them)
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web")
SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
            6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
            12: "data count"}


def first_visit(folder):
    worker = open(os.path.join(folder, "sw.js"), encoding="utf-8").read()
    listed = re.search(r"\{(\"\./\":.*?)\}", worker)
    if not listed:
        sys.exit("page_size.py: no list of files in sw.js")
    names = re.findall(r"\"([^\"]+)\":\"[0-9a-f]{16,64}\"", listed.group(1))
    # ("./" is the page itself, which the list may also name as index.html.)
    return sorted({"index.html" if n == "./" else n for n in names}) + ["sw.js"]


def sizes(path):
    raw = open(path, "rb").read()
    out = [len(raw), len(gzip.compress(raw, 9, mtime=0))]
    sent = len(raw)
    for suffix in (".gz", ".br"):
        if os.path.exists(path + suffix):
            sent = min(sent, os.path.getsize(path + suffix))
        out.append(sent)
    return out


def sections(path):
    module = open(path, "rb").read()
    if path.endswith(".lzma"):
        module = lzma.decompress(module, format=lzma.FORMAT_ALONE)
    for kind, body in join_memory.sections(module):
        yield SECTIONS.get(kind, str(kind)), len(body), len(gzip.compress(body, 9, mtime=0))


def line(name, figures):
    print("%-36s %8s %8s %8s %8s" % ((name,) + tuple(figures)))


names = first_visit(folder)
line("file", ("raw", "gzip -9", ".gz", ".br"))
total = [0, 0, 0, 0]
icons = [0, 0, 0, 0]
for name in names:
    figures = sizes(os.path.join(folder, name))
    line(name, figures)
    install_icon = re.match(r"icon-(maskable-)?(192|512)\.", name) is not None
    for i, x in enumerate(figures):
        total[i] += x
        if install_icon:
            icons[i] += x
line("all (%d requests)" % len(names), total)
line("all but the install icons", [t - i for t, i in zip(total, icons)])
for name in names:
    if name.endswith((".wasm", ".lzma")):
        print()
        line(name + " section", ("raw", "gzip -9", "", ""))
        for kind, raw, packed in sections(os.path.join(folder, name)):
            line("  " + kind, (raw, packed, "", ""))
