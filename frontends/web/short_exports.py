#!/usr/bin/env python3
"""short_exports.py LOADER OUT SCRIPT...: emscripten's loader and the page's scripts as one,
the module's functions called by the short names the module exports them under.

The minimal loader takes each of the module's functions into a variable of its own and then
puts them on the object the page is given, by name: three lists of some forty names, which
the minifier can shorten but not leave out. Here the loader puts the module's exports on that
object as they are, under the short names emscripten gave them, and the page's scripts call
them by those names; only the few that the web suite and the timing bench call on a module of
their own keep their long names too. Of the loader's views of the module's memory the page
reads only the bytes: the others go."""

import re
import sys

# Called by name from outside the page (tests/e2e/web, bench/web_machine_times.mjs).
KEPT = ("_zw_start", "_zw_press_at", "_zw_release", "_zw_key_rect", "_malloc", "_free")


def fail(why):
    sys.exit("short_exports.py: the loader " + why)


def main():
    loader_path, out_path, scripts = sys.argv[1], sys.argv[2], sys.argv[3:]
    loader = open(loader_path, encoding="utf-8").read()
    taken = re.findall(r'(_zw_\w+|_malloc|_free)=asm\["([\w$]+)"\];', loader)
    if not taken:
        fail("takes no functions as expected")
    short = dict(taken)
    declared = "var " + ",".join(name for name, _ in taken) + ";"
    if loader.count(declared) != 1:
        fail("does not declare its functions as expected")
    loader = loader.replace(declared, "")
    for name, export in taken:
        loader = loader.replace('%s=asm["%s"];' % (name, export), "", 1)
    handed = re.search(r"Module\.ready=Module\.ready\.then\(\(\)=>Object\.assign\(Module,\{HEAPU8:HEAPU8,[^}]*\}\)\);",
                       loader)
    if not handed:
        fail("does not hand its functions to the page as expected")
    loader = loader.replace(handed.group(0), "Module.ready=Module.ready.then(()=>Object.assign(Module,{HEAPU8:HEAPU8}));")
    start = "var asm=output.instance.exports;"
    if loader.count(start) != 1:
        fail("does not take the module's exports as expected")
    kept = ",".join('%s:asm["%s"]' % (name, short[name]) for name in KEPT)
    loader = loader.replace(start, start + "Object.assign(Module,asm,{%s});" % kept)
    loader = re.sub(r"HEAP(8|16|32|U16|U32|F32|F64)=new [A-Za-z0-9]+\(b\);?", "", loader)
    out = [loader]
    for path in scripts:
        text = open(path, encoding="utf-8").read()
        for name in sorted(short, key=len, reverse=True):
            if name not in KEPT:
                text = re.sub(r"\.%s\b" % re.escape(name), "." + short[name], text)
        left = re.findall(r"_zw_\w+", text)
        unknown = [name for name in left if name not in KEPT]
        if unknown:
            sys.exit("short_exports.py: %s calls %s, which the module does not export"
                     % (path, ", ".join(sorted(set(unknown)))))
        out.append(text)
    open(out_path, "w", encoding="utf-8").write("".join(out))


if __name__ == "__main__":
    main()
