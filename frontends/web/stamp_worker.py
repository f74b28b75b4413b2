#!/usr/bin/env python3
"""stamp_worker.py DIR: names the service worker DIR/sw.js after the page's contents.

Fills in the worker's @VERSION@ (from every other file's bytes, so each build has its own
cache) and @FILES@ (each file with the SHA-256 of its bytes, "./" standing for index.html),
which the worker checks every file it fetches against: a cache then holds one whole build."""

import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: stamp_worker.py DIR")
    folder = sys.argv[1]
    hashes = {}
    for name in sorted(os.listdir(folder)):
        if name == "sw.js":
            continue
        with open(os.path.join(folder, name), "rb") as f:
            hashes[name] = hashlib.sha256(f.read()).hexdigest()
    if "index.html" not in hashes:
        raise SystemExit("stamp_worker.py: no index.html in " + folder)
    version = hashlib.sha256(json.dumps(hashes, sort_keys=True).encode()).hexdigest()[:16]
    files = {"./": hashes["index.html"], **hashes}
    path = os.path.join(folder, "sw.js")
    with open(path, encoding="utf-8") as f:
        worker = f.read()
    if "@VERSION@" not in worker or "@FILES@" not in worker:
        raise SystemExit("stamp_worker.py: sw.js has no @VERSION@ or @FILES@")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(files, indent=0))
    with open(path, "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
