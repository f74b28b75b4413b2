#!/usr/bin/env python3
"""stamp_worker.py DIR: names the page's files after their contents, and the service worker
DIR/sw.js after the whole build.

Every file but the page (index.html) and the worker (sw.js) is renamed NAME.HASH.EXT, HASH
from its bytes, and the files that name others (the page, the scripts, the style, the
manifest) are changed to the new names first: a name then always stands for the same bytes,
so the browser and the worker may take a file from the HTTP cache without asking the server.
A file already named so (a build stamped before and changed since) is named afresh.

The worker's @VERSION@ comes from every file's bytes (each build has its own cache) and
@FILES@ lists each file with the SHA-256 of its bytes (its first 16 digits), "./" standing
for index.html; the worker checks every file it fetches against it, so a cache holds one
whole build. The
precompressed copies (.gz, .br) are the server's business and are left out."""

import hashlib
import json
import os
import re
import sys

PAGE = "index.html"
WORKER = "sw.js"
COMPRESSED = (".gz", ".br")
# The files that name others, named last, after the files they name.
TEXTS = (".html", ".js", ".css", ".webmanifest")
HASH_DIGITS = 10
LISTED_DIGITS = 16
HASHED = re.compile(r"^(?P<stem>.+)\.[0-9a-f]{%d}(?P<ext>\.[^.]+)$" % HASH_DIGITS)


def plain_name(name):
    """The name the file had before it was stamped ("zantor.js" for "zantor.0123456789.js")."""
    match = HASHED.match(name)
    return match.group("stem") + match.group("ext") if match else name


def digest(data):
    return hashlib.sha256(data).hexdigest()


def reference(name):
    """Any stamped or plain name of the file `name`, where a page or script would give it."""
    stem, ext = os.path.splitext(name)
    return re.compile(r"(?<![\w.-])%s(?:\.[0-9a-f]{%d})?%s(?![\w-])"
                      % (re.escape(stem), HASH_DIGITS, re.escape(ext)))


def name_files(folder):
    files = [name for name in sorted(os.listdir(folder))
             if name != WORKER and not name.endswith(COMPRESSED)]
    plain = {}
    for name in files:
        if plain_name(name) in plain:
            raise SystemExit("stamp_worker.py: %s and %s in %s are one file"
                             % (plain[plain_name(name)], name, folder))
        plain[plain_name(name)] = name
    if PAGE not in plain:
        raise SystemExit("stamp_worker.py: no %s in %s" % (PAGE, folder))

    new_names = {}
    # Pictures and the module first, then the texts; the page, which names everything, last.
    order = sorted(plain, key=lambda p: (p == PAGE, p.endswith(TEXTS)))
    # A text may name another text (the page names the script and the manifest), never one
    # that names it back: a text is named once the texts it names have their new names.
    pending = [p for p in order if p.endswith(TEXTS)]
    for p in order:
        if p.endswith(TEXTS):
            continue
        new_names[p] = stamped(folder, plain[p], p, None)
    while pending:
        for p in pending:
            with open(os.path.join(folder, plain[p]), encoding="utf-8") as f:
                text = f.read()
            waiting = [q for q in pending if q != p and reference(q).search(text)]
            if waiting:
                continue
            for q, new in new_names.items():
                text = reference(q).sub(new, text)
            new_names[p] = stamped(folder, plain[p], p, text)
            pending.remove(p)
            break
        else:
            raise SystemExit("stamp_worker.py: %s name each other" % ", ".join(pending))
    return new_names


def stamped(folder, current, plain, text):
    """Writes `text` (if any) to the file and renames it after its bytes; returns the name."""
    path = os.path.join(folder, current)
    if text is not None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if plain == PAGE:
        return PAGE
    with open(path, "rb") as f:
        data = f.read()
    stem, ext = os.path.splitext(plain)
    name = "%s.%s%s" % (stem, digest(data)[:HASH_DIGITS], ext)
    os.replace(path, os.path.join(folder, name))
    return name


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: stamp_worker.py DIR")
    folder = sys.argv[1]
    names = name_files(folder)
    hashes = {}
    for name in sorted(names.values()):
        with open(os.path.join(folder, name), "rb") as f:
            hashes[name] = digest(f.read())
    version = digest(json.dumps(hashes, sort_keys=True).encode())[:16]
    # The worker's list holds each file's SHA-256 to its first LISTED_DIGITS: enough to tell
    # any file of another build or a damaged copy (the check guards against mishaps, not an
    # attacker, who could as well change the worker), in a quarter of the bytes.
    hashes = {name: value[:LISTED_DIGITS] for name, value in hashes.items()}
    files = {"./": hashes[PAGE], **hashes}
    path = os.path.join(folder, WORKER)
    with open(path, encoding="utf-8") as f:
        worker = f.read()
    if "@VERSION@" not in worker or "@FILES@" not in worker:
        raise SystemExit("stamp_worker.py: sw.js has no @VERSION@ or @FILES@")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(files, indent=0))
    with open(path, "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
