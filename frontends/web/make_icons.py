#!/usr/bin/env python3
"""make_icons.py ICO DIR: writes the page's icons (icon-32.png, icon-192.png, icon-512.png)
from the program's 32 x 32 colour icon, each pixel a square of whole pixels, transparent where
the icon's mask is; and icon-maskable-512.png, the same icon on the page's background, small
enough in the middle that a launcher's round or rounded mask cuts nothing of it."""

import struct
import sys
import zlib

SIZES = (32, 192, 512)
MASKABLE_SIZE = 512
# The mask keeps at least the circle of radius 0.4 x the size about the middle: a 32 x 32
# icon at 9 pixels a pixel (288 square, corners 204 from the middle) fits inside it.
MASKABLE_SCALE = 9
BACKGROUND = (0x3A, 0x40, 0x48, 255)


def largest_colour_image(data):
    """The deepest 32 x 32 image of the icon file as rows of (r, g, b, a), top first."""
    _, _, count = struct.unpack_from("<HHH", data, 0)
    best = None
    for i in range(count):
        width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if (width or 256) == 32 and (best is None or bits > best[0]):
            best = (bits, offset)
    if best is None:
        raise SystemExit("make_icons.py: no 32 x 32 image in the icon")
    return decode_dib(data, best[1])


def decode_dib(data, offset):
    header_size, width, height2, _, bits, _, _, _, _, used, _ = struct.unpack_from(
        "<IiiHHIIiiII", data, offset)
    height = height2 // 2
    colours = used or (1 << bits)
    table_at = offset + header_size
    table = [struct.unpack_from("<BBBB", data, table_at + 4 * i)[:3] for i in range(colours)]
    pixels_at = table_at + 4 * colours
    stride = ((width * bits + 31) // 32) * 4
    mask_at = pixels_at + stride * height
    mask_stride = ((width + 31) // 32) * 4
    rows = []
    for y in range(height):
        src = height - 1 - y  # bottom-up
        row = []
        for x in range(width):
            bit = x * bits
            byte = data[pixels_at + src * stride + bit // 8]
            index = (byte >> (8 - bits - bit % 8)) & ((1 << bits) - 1)
            b, g, r = table[index]
            transparent = (data[mask_at + src * mask_stride + x // 8] >> (7 - x % 8)) & 1
            row.append((0, 0, 0, 0) if transparent else (r, g, b, 255))
        rows.append(row)
    return rows


def png(rows, scale):
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(
            ">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)

    size = len(rows) * scale
    raw = bytearray()
    for row in rows:
        line = b"\0" + b"".join(bytes(pixel) * scale for pixel in row)
        raw += line * scale
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def maskable(rows):
    """The icon at MASKABLE_SCALE in the middle of an opaque MASKABLE_SIZE square."""
    side = len(rows) * MASKABLE_SCALE
    margin = (MASKABLE_SIZE - side) // 2
    out = [[BACKGROUND] * MASKABLE_SIZE for _ in range(MASKABLE_SIZE)]
    for y in range(side):
        for x in range(side):
            pixel = rows[y // MASKABLE_SCALE][x // MASKABLE_SCALE]
            if pixel[3] != 0:
                out[margin + y][margin + x] = pixel
    return out


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_icons.py ICO DIR")
    with open(sys.argv[1], "rb") as f:
        rows = largest_colour_image(f.read())
    for size in SIZES:
        with open(f"{sys.argv[2]}/icon-{size}.png", "wb") as f:
            f.write(png(rows, size // len(rows)))
    with open(f"{sys.argv[2]}/icon-maskable-{MASKABLE_SIZE}.png", "wb") as f:
        f.write(png(maskable(rows), 1))


if __name__ == "__main__":
    main()
