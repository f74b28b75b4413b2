#!/usr/bin/env python3
"""make_icons.py ICO DIR: writes the page's icons into DIR.

- icon-32.png (the tab's), icon-192.png and icon-512.png (the manifest's) and
  icon-maskable-512.png (the launcher's, the icon on the page's background, small enough in
  the middle that a round or rounded mask cuts nothing of it): the application's icon, as the
  asset generator drew it for each size (assets/icons, one design with the desktop's icons
  and the exe's).
- about-32.png: the About box's picture, the 32 x 32 colour image of ICO (the reference's
  icon group, as the Win32 About box shows it), transparent where its mask is.
"""

import os
import shutil
import struct
import sys
import zlib

ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "icons")
# Name in DIR <- file in assets/icons.
DRAWN = {
    "icon-32.png": "pc-zantor-32.png",
    "icon-192.png": "pc-zantor-192.png",
    "icon-512.png": "pc-zantor-512.png",
    "icon-maskable-512.png": "pc-zantor-maskable-512.png",
}
ABOUT = "about-32.png"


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


def png(rows):
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(
            ">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)

    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw += b"\0" + b"".join(bytes(pixel) for pixel in row)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_icons.py ICO DIR")
    ico, out = sys.argv[1:]
    for name, drawn in DRAWN.items():
        shutil.copyfile(os.path.join(ICONS, drawn), os.path.join(out, name))
    with open(ico, "rb") as f:
        rows = largest_colour_image(f.read())
    with open(os.path.join(out, ABOUT), "wb") as f:
        f.write(png(rows))


if __name__ == "__main__":
    main()
