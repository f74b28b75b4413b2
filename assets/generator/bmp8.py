"""Writing and reading the 8-bit, 256-colour, bottom-up bitmaps the program embeds.

The resource the program uses is the file without its 14-byte file header: a 40-byte
information header, 256 colour-table entries (blue, green, red, 0) and the pixel rows,
bottom row first, each padded to a multiple of 4 bytes. So the rows always begin at byte
1,064 of the resource, which the drawing code relies on.
"""

import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40
PALETTE_ENTRIES = 256
PIXELS_OFFSET = FILE_HEADER_SIZE + INFO_HEADER_SIZE + 4 * PALETTE_ENTRIES


def row_stride(width):
    return (width + 3) & ~3


def encode(width, height, palette, pixels):
    """palette: 256 (r, g, b) tuples; pixels: height rows (top first) of width indices."""
    assert len(palette) == PALETTE_ENTRIES
    assert len(pixels) == height and all(len(row) == width for row in pixels)
    stride = row_stride(width)
    image_size = stride * height
    info = struct.pack("<IiiHHIIiiII", INFO_HEADER_SIZE, width, height, 1, 8, 0,
                       image_size, 2835, 2835, PALETTE_ENTRIES, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    padding = b"\0" * (stride - width)
    rows = b"".join(bytes(row) + padding for row in reversed(pixels))
    file_size = PIXELS_OFFSET + image_size
    header = struct.pack("<2sIHHI", b"BM", file_size, 0, 0, PIXELS_OFFSET)
    return header + info + table + rows


def decode(data):
    """Back from file bytes to (width, height, palette, pixels top row first)."""
    magic, file_size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM" and file_size == len(data) and offset == PIXELS_OFFSET
    (size, width, height, planes, bits, compression, image_size, _, _, used,
     important) = struct.unpack_from("<IiiHHIIiiII", data, FILE_HEADER_SIZE)
    assert (size, planes, bits, compression, used, important) == (40, 1, 8, 0, 256, 0)
    assert height > 0
    stride = row_stride(width)
    assert image_size == stride * height == len(data) - PIXELS_OFFSET
    base = FILE_HEADER_SIZE + INFO_HEADER_SIZE
    palette = []
    for i in range(PALETTE_ENTRIES):
        b, g, r, zero = struct.unpack_from("<BBBB", data, base + 4 * i)
        assert zero == 0
        palette.append((r, g, b))
    pixels = []
    for y in range(height):
        start = PIXELS_OFFSET + (height - 1 - y) * stride
        pixels.append(list(data[start:start + width]))
    return width, height, palette, pixels


def write(path, width, height, palette, pixels):
    data = encode(width, height, palette, pixels)
    with open(path, "wb") as f:
        f.write(data)
    return data
