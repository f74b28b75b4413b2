"""Icon group 107: our little calculator picture at 16 x 16 and 32 x 32 in 16 colours, and
at 32 x 32 in black and white, each with its transparency (AND) mask."""

import struct

# The standard 16-colour table.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, OLIVE, PURPLE, SILVER, GREY, YELLOW, FUCHSIA, WHITE = 0, 3, 5, 7, 8, 11, 13, 15

# Three-by-five digits for the 32-pixel display.
DIGITS_3X5 = {
    "1": ["..#", "..#", "..#", "..#", "..#"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
}


def _layout(size):
    """Where the parts go at each size: body, bezel, LCD, digits and the key grid."""
    if size == 32:
        return dict(body=(4, 1, 27, 30), bezel=(6, 3, 25, 11), lcd=(7, 4, 24, 10),
                    keys=(7, 14, 4, 4, 3, 3, 5, 4), digits="123", digits_at=(12, 5))
    return dict(body=(2, 0, 13, 15), bezel=(3, 1, 12, 6), lcd=(4, 2, 11, 5),
                keys=(4, 8, 3, 3, 2, 1, 3, 2), digits=None, digits_at=None)


def calculator_picture(size):
    """Rows of colour indices or None (transparent) for a size x size calculator."""
    layout = _layout(size)
    pic = [[None] * size for _ in range(size)]
    left, top, right, bottom = layout["body"]
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x in (left, right) and y in (top, bottom):
                continue  # rounded corners
            pic[y][x] = BLACK if x in (left, right) or y in (top, bottom) else GREY
    for (x0, y0, x1, y1), colour in ((layout["bezel"], BLACK), (layout["lcd"], SILVER)):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pic[y][x] = colour
    if layout["digits"]:
        dx, dy = layout["digits_at"]
        for n, ch in enumerate(layout["digits"]):
            for r, line in enumerate(DIGITS_3X5[ch]):
                for c, cell in enumerate(line):
                    if cell == "#":
                        pic[dy + r][dx + 4 * n + c] = BLACK
    else:
        x0, y0, x1, y1 = layout["lcd"]
        for x in (x1 - 4, x1 - 3, x1 - 1):
            pic[y0 + 1][x] = BLACK
        pic[y0 + 2][x1 - 1] = BLACK
    keys_left, keys_top, columns, rows, key_w, key_h, pitch_x, pitch_y = layout["keys"]
    for r in range(rows):
        for c in range(columns):
            top_colour, low_colour = WHITE, SILVER
            if c == 0 and r == 1:
                top_colour, low_colour = FUCHSIA, PURPLE
            elif c == 0 and r == 2:
                top_colour, low_colour = YELLOW, OLIVE
            kx, ky = keys_left + c * pitch_x, keys_top + r * pitch_y
            for y in range(ky, ky + key_h):
                shade = low_colour if key_h > 1 and y == ky + key_h - 1 else top_colour
                for x in range(kx, kx + key_w):
                    pic[y][x] = shade
    return pic


def _pack_rows(rows, bits):
    """Bottom-up rows of `bits`-per-pixel values, each padded to a multiple of 4 bytes."""
    out = b""
    for row in reversed(rows):
        acc = 0
        nbits = 0
        data = bytearray()
        for value in row:
            acc = (acc << bits) | value
            nbits += bits
            if nbits == 8:
                data.append(acc)
                acc, nbits = 0, 0
        if nbits:
            data.append(acc << (8 - nbits))
        while len(data) % 4:
            data.append(0)
        out += bytes(data)
    return out


def _image(pic, bits, table):
    size = len(pic)
    colours = [[0 if v is None else v for v in row] for row in pic]
    mask = [[1 if v is None else 0 for v in row] for row in pic]
    xor = _pack_rows(colours, bits)
    and_mask = _pack_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0,
                         len(xor) + len(and_mask), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in table)
    return header + palette + xor + and_mask


def monochrome(pic):
    """Black body and outline, white display and keys."""
    return [[None if v is None else (1 if v in (SILVER, WHITE, YELLOW, OLIVE, FUCHSIA, PURPLE) else 0)
             for v in row] for row in pic]


def icon_file():
    images = [
        (16, 16, 4, _image(calculator_picture(16), 4, VGA16)),
        (32, 16, 4, _image(calculator_picture(32), 4, VGA16)),
        (32, 2, 1, _image(monochrome(calculator_picture(32)), 1, [(0, 0, 0), (255, 255, 255)])),
    ]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, colours, bits, data in images:
        entries += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for *_, data in images)
