#!/usr/bin/env python3
"""pack_pictures.py FACE OUTDIR PICTURE...: the display's pictures for the page, smaller.

The display's pictures use two colours of the face's colour table, yet each is stored at a
byte a pixel with a colour table of its own (the face's again). For the page each such picture
is written to OUTDIR under its own name as its 40-byte header (the bit count set to 1, which
no picture of the machine has), the table indices of its two colours, then its rows as stored,
a bit a pixel from the left (1 for the second colour), each row whole bytes. The page
(page_pictures.cpp) unpacks it at start to exactly the original bytes with the face's table:
a picture that would not come back byte for byte is written unchanged.

A picture of more colours (the face) is written by columns: its header with the compression
field set to BY_COLUMNS (a value no picture has), its colour table as it is, then its pixels
a column at a time from the first stored row to the last, the rows' padding as two more, each
index renumbered along a chain of the table's colours (entry 0 first, then each time the
unused entry nearest in colour to the last, by squared distance, the lower index on a tie).
Down a column the face's shades run on longer than along a row, and shades near in colour
are then near in number: LZMA packs it some 1,000 bytes smaller than as stored. The page
renumbers its pixels back through the same chain, made from the table."""

import os
import struct
import sys


def table_of(dib):
    """The header's colour table of an uncompressed 8-bit picture, or None."""
    if len(dib) < 40:
        return None
    size, _, _, _, bits, compression, _, _, _, used, _ = struct.unpack("<IiiHHIIiiII", dib[:40])
    if size != 40 or bits != 8 or compression != 0:
        return None
    return dib[40:40 + 4 * (used or 256)]


BY_COLUMNS = 0x100


def colour_chain(table):
    """The table's entries in chain order: entry 0, then each time the nearest unused one."""
    colours = [table[i:i + 3] for i in range(0, len(table), 4)]
    chain, left = [0], set(range(1, len(colours)))
    while left:
        last = colours[chain[-1]]
        nearest = min(left, key=lambda i: (sum((a - b) ** 2 for a, b in zip(colours[i], last)), i))
        chain.append(nearest)
        left.remove(nearest)
    return chain


def by_columns(dib, table):
    """Picture `dib` (8-bit, colour table `table`) written by columns, or None."""
    width, height = struct.unpack("<ii", dib[4:12])
    stride, rows = (width + 3) & ~3, abs(height)
    if width <= 0 or height == 0 or len(dib) != 40 + len(table) + stride * rows:
        return None
    pixels = dib[40 + len(table):]
    number = bytearray(256)
    for place, entry in enumerate(colour_chain(table)):
        number[entry] = place
    out = bytearray(dib[:16] + struct.pack("<I", BY_COLUMNS) + dib[20:40] + table)
    for x in range(stride):
        out += pixels[x::stride].translate(number)
    out = bytes(out)
    return out if from_columns(out) == dib else None


def from_columns(packed):
    """The 8-bit picture back from its columns: what page_pictures.cpp does."""
    width, height = struct.unpack("<ii", packed[4:12])
    table = table_of(packed[:16] + bytes(4) + packed[20:])
    stride, rows = (width + 3) & ~3, abs(height)
    chain = bytes(colour_chain(table)).ljust(256, b"\0")
    columns = packed[40 + len(table):]
    pixels = bytearray(stride * rows)
    for x in range(stride):
        pixels[x::stride] = columns[x * rows:(x + 1) * rows].translate(chain)
    return packed[:16] + bytes(4) + packed[20:40] + table + bytes(pixels)


def unpacked(packed, table):
    """The 8-bit picture back from its packed bytes: what page_pictures.cpp does."""
    width, height = struct.unpack("<ii", packed[4:12])
    stride, bytes_a_row = (width + 3) & ~3, (width + 7) // 8
    colours = packed[40:42]
    out = bytearray(packed[:14] + b"\x08\x00" + packed[16:40] + table)
    for row in range(abs(height)):
        bits = packed[42 + row * bytes_a_row:42 + (row + 1) * bytes_a_row]
        pixels = bytearray(stride)
        for x in range(width):
            pixels[x] = colours[bits[x >> 3] >> (7 - (x & 7)) & 1]
        out += pixels
    return bytes(out)


def packed(dib, face_table):
    """The packed bytes of picture `dib`, or None where they would not give it back."""
    table = table_of(dib)
    if table is None or table != face_table:
        return None
    width, height = struct.unpack("<ii", dib[4:12])
    if width <= 0 or height == 0:
        return None
    stride = (width + 3) & ~3
    rows = dib[40 + len(table):]
    if len(rows) != stride * abs(height):
        return None
    colours = sorted({rows[r * stride + x] for r in range(abs(height)) for x in range(width)})
    if len(colours) > 2:
        return by_columns(dib, table)
    colours = (colours * 2)[:2]
    out = bytearray(dib[:14] + b"\x01\x00" + dib[16:40] + bytes(colours))
    for row in range(abs(height)):
        line = rows[row * stride:row * stride + width]
        for start in range(0, width, 8):
            byte = 0
            for x in range(8):
                byte = byte << 1 | (start + x < width and line[start + x] == colours[1])
            out.append(byte)
    out = bytes(out)
    return out if unpacked(out, table) == dib else None


def without_file_header(data):
    return data[14:] if data[:2] == b"BM" else data


def main():
    face, folder, pictures = sys.argv[1], sys.argv[2], sys.argv[3:]
    face_table = table_of(without_file_header(open(face, "rb").read()))
    os.makedirs(folder, exist_ok=True)
    for picture in pictures:
        data = open(picture, "rb").read()
        small = packed(without_file_header(data), face_table) if face_table else None
        target = os.path.join(folder, os.path.basename(picture))
        with open(target + ".new", "wb") as out:
            out.write(small if small is not None else data)
        os.replace(target + ".new", target)


if __name__ == "__main__":
    main()
