#!/usr/bin/env python3
"""fixtures.py DIR [MODULE]: writes the unpacker's cases into DIR: for each, NAME.bin and its
.lzma as the build packs it (pack_module.pack) at the contexts and dictionary listed in
DIR/cases.json; with MODULE (a built .wasm), that one packed by pack_module.py itself."""

import json
import os
import random
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "frontends", "web"))
import pack_module  # noqa: E402


def text(rng, size):
    """Words from a small vocabulary with numbers between: many repeated matches, most of
    them at one of the last few distances."""
    words = [b"interest", b"payment", b"balance", b"rate", b"period", b"value", b"cash", b"flow"]
    out = bytearray()
    while len(out) < size:
        out += rng.choice(words) + b" %d, " % rng.randrange(1000)
        if rng.random() < 0.05:
            out += b"\n"
    return bytes(out[:size])


def runs(rng):
    out = bytearray(b"\0" * 100000 + b"\xff" * 5000)
    for _ in range(300):
        out += bytes([rng.randrange(256)]) * rng.randrange(1, 600)
    return bytes(out)


def records(count):
    """Little-endian fields of 8 bytes: what the position contexts are for."""
    return b"".join((i).to_bytes(4, "little") + (i * 7 % 1000).to_bytes(4, "little")
                    for i in range(count))


def main():
    folder = sys.argv[1]
    rng = random.Random(20270104)
    noise = rng.randbytes(65536)
    block = rng.randbytes(8192)
    inputs = {
        "empty": b"",
        "one_byte": b"Z",
        "noise": noise,
        "runs": runs(rng),
        "text": text(rng, 200000),
        # The same 8 KB again right after itself: a match 8 KB back.
        "far_repeat": block + block,
        "records": records(20000),
    }
    # (input, lc, lp, pb, dictionary)
    table = [
        ("empty", 3, 0, 2, 1 << 20),
        ("one_byte", 3, 0, 2, 1 << 20),
        ("one_byte", 0, 0, 0, 4096),
        ("noise", 3, 0, 2, 1 << 16),
        ("noise", 0, 4, 4, 1 << 20),
        ("runs", 0, 0, 0, 4096),
        ("runs", 4, 0, 0, 1 << 24),
        ("text", 3, 0, 2, 1 << 20),
        ("text", 1, 0, 0, 1 << 16),
        ("text", 2, 2, 1, 4096),
        ("far_repeat", 3, 0, 2, 1 << 20),
        ("records", 0, 2, 2, 1 << 20),
        ("records", 4, 0, 4, 1 << 18),
    ]
    cases = []
    for source, lc, lp, pb, dictionary in table:
        name = "%s_lc%d_lp%d_pb%d_dict%d" % (source, lc, lp, pb, dictionary)
        open(os.path.join(folder, name + ".bin"), "wb").write(inputs[source])
        open(os.path.join(folder, name + ".lzma"), "wb").write(
            pack_module.pack(inputs[source], lc, lp, pb, dictionary))
        cases.append(name)
    if len(sys.argv) > 2:
        # The real module, through the build's own step (which checks it as well).
        module = sys.argv[2]
        open(os.path.join(folder, "module.bin"), "wb").write(open(module, "rb").read())
        subprocess.run([sys.executable, os.path.join(ROOT, "frontends", "web", "pack_module.py"),
                        module, os.path.join(folder, "module.lzma")], check=True)
        cases.append("module")
    json.dump(cases, open(os.path.join(folder, "cases.json"), "w"))


if __name__ == "__main__":
    main()
