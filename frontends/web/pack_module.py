#!/usr/bin/env python3
"""pack_module.py IN OUT: writes OUT as the .lzma of IN, for the page to unpack (page/unpack.js).

The strongest preset is tried with a few literal/position context choices and the smallest
kept; the header then gets IN's real size in place of "unknown" (the page's unpacker needs it
to take one array of the right size). OUT is then unpacked by page/unpack.js itself under
node and compared with IN byte for byte: a difference fails the build, as it would fail the
page."""

import gzip
import lzma
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UNPACKER = os.path.join(HERE, "page", "unpack.js")
# (lc, lp, pb): every count of literal context bits with each position context. (The module's
# bytes keep to no alignment, so the literals' position bits only cost.)
CONTEXTS = tuple((lc, 0, pb) for lc in range(5) for pb in range(3))
DICTIONARY = 1 << 20  # more than the module: the whole of it is in reach

# Reads the packed file, unpacks it and writes the result to stdout.
ROUND_TRIP = r"""
const fs = require('fs');
const source = fs.readFileSync(process.argv[1], 'utf8');
const unpacker = new Function(source + '\nreturn ZantorUnpack;')();
try {
  process.stdout.write(unpacker.lzma(new Uint8Array(fs.readFileSync(process.argv[2]))));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
"""


def pack(data, lc, lp, pb, dictionary=DICTIONARY):
    """The .lzma of `data`, its size in the header."""
    filters = [{"id": lzma.FILTER_LZMA1, "preset": 9 | lzma.PRESET_EXTREME,
                "lc": lc, "lp": lp, "pb": pb, "dict_size": dictionary,
                # the longest matches looked for in full: the module's code repeats long runs
                "nice_len": 273}]
    packed = bytearray(lzma.compress(data, format=lzma.FORMAT_ALONE, filters=filters))
    packed[5:13] = struct.pack("<Q", len(data))
    return bytes(packed)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    source, target = sys.argv[1], sys.argv[2]
    data = open(source, "rb").read()
    packed = min((pack(data, *context) for context in CONTEXTS), key=len)
    open(target, "wb").write(packed)
    try:
        result = subprocess.run(["node", "-e", ROUND_TRIP, UNPACKER, target],
                                capture_output=True, check=False)
    except OSError as error:
        sys.exit("pack_module.py: cannot run node to check %s: %s" % (target, error))
    if result.returncode != 0 or result.stdout != data:
        os.remove(target)
        why = result.stderr.decode(errors="replace").strip() or "the bytes differ"
        sys.exit("pack_module.py: %s does not unpack to %s: %s" % (target, source, why))
    props = packed[0]
    print("%s: %d bytes, gzip -9 %d, packed %d (lc=%d lp=%d pb=%d)"
          % (os.path.basename(source), len(data), len(gzip.compress(data, 9, mtime=0)),
             len(packed), props % 9, props // 9 % 5, props // 45))


if __name__ == "__main__":
    main()
