#!/usr/bin/env python3
"""join_memory.py IN OUT: the module IN with its memory's first contents in one piece, as OUT.

The optimiser cuts them into a few hundred pieces to leave out the runs of zeros between
them, but the packer packs those zeros into almost nothing, and each piece's own header costs
more: as one piece, zeros included, the module is smaller on the wire. (Memory starts as
zeros, so it holds the same bytes.) The module's sections are read by `sections`, which
bench/page_size.py uses too."""

import sys


def read_uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def read_sleb(data, at):
    value, end = read_uleb(data, at)
    bits = 7 * (end - at)
    return (value - (1 << bits) if data[end - 1] & 0x40 else value), end


def uleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def sleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        if (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40):
            return bytes(out + bytes([byte]))
        out.append(byte | 0x80)


def sections(module):
    """Each section of a module's bytes, in order: (kind, body)."""
    at = 8
    while at < len(module):
        kind = module[at]
        size, start = read_uleb(module, at + 1)
        yield kind, module[start:start + size]
        at = start + size


def unexpected(what):
    sys.exit("join_memory.py: the module's data " + what)


def joined(body):
    count, at = read_uleb(body, 0)
    pieces = []
    for _ in range(count):
        # Only what the linker makes here: active pieces of memory 0 at constant addresses.
        if body[at] != 0 or body[at + 1] != 0x41:
            unexpected("is not in the form expected")
        start, at = read_sleb(body, at + 2)
        if body[at] != 0x0B:
            unexpected("is not in the form expected")
        size, at = read_uleb(body, at + 1)
        pieces.append((start, body[at:at + size]))
        at += size
    if not pieces:
        unexpected("is missing")
    pieces.sort(key=lambda piece: piece[0])
    first = pieces[0][0]
    memory = bytearray(pieces[-1][0] + len(pieces[-1][1]) - first)
    end = first
    for start, data in pieces:
        if start < end:
            unexpected("pieces overlap")
        memory[start - first:start - first + len(data)] = data
        end = start + len(data)
    return uleb(1) + bytes([0, 0x41]) + sleb(first) + bytes([0x0B]) + uleb(len(memory)) + memory


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    module = open(sys.argv[1], "rb").read()
    out = bytearray(module[:8])
    for kind, body in sections(module):
        if kind == 11:  # data
            body = joined(body)
        elif kind == 12:  # data count
            body = uleb(1)
        out += bytes([kind]) + uleb(len(body)) + body
    open(sys.argv[2], "wb").write(out)


if __name__ == "__main__":
    main()
