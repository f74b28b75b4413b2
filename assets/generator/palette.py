"""The one 256-colour table every bitmap of the program shares.

Entries 0..249 come from reducing the face's colours; the last six are fixed so that the
colours the program relies on are exact: the LCD grey and black of the display, the close
mark's dark purple, and magenta at index 253, the key colour no other entry may equal.
"""

from PIL import Image

WHITE_INDEX = 250
CLOSE_INDEX = 251
BLACK_INDEX = 252
MAGENTA_INDEX = 253
GREY_INDEX = 254
SPARE_INDEX = 255
FREE_ENTRIES = 250

MAGENTA = (255, 0, 255)
LCD_GREY = (198, 198, 198)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def quantize_face(img, close_colour, is_close_mark):
    """Returns (palette of 256 RGB tuples, rows of indices) for the RGB face picture."""
    w, h = img.size
    src = img.load()
    # Reduce only the body's own colours: stand-ins replace magenta and the close mark.
    body_only = img.copy()
    bpx = body_only.load()
    stand_in = src[w // 2, h // 2]
    for y in range(h):
        for x in range(w):
            if src[x, y] == MAGENTA or is_close_mark(x, y):
                bpx[x, y] = stand_in
    counts = body_only.getcolors(1 << 24)
    palette, nearest = _reduce_colours(body_only, counts, FREE_ENTRIES)
    # Nudge any free entry that happens to equal a reserved colour it must not equal.
    for i, colour in enumerate(palette):
        if colour in (MAGENTA, close_colour):
            palette[i] = (colour[0], colour[1] ^ 1, colour[2])
    palette += [WHITE, close_colour, BLACK, MAGENTA, LCD_GREY, (128, 128, 128)]
    assert len(palette) == 256 and palette[MAGENTA_INDEX] == MAGENTA
    assert palette.count(MAGENTA) == 1 and palette.count(close_colour) == 1

    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            colour = src[x, y]
            if colour == MAGENTA:
                row.append(MAGENTA_INDEX)
            elif is_close_mark(x, y):
                row.append(CLOSE_INDEX)
            elif colour == LCD_GREY:
                row.append(GREY_INDEX)
            elif colour == BLACK:
                row.append(BLACK_INDEX)
            elif colour == WHITE:
                row.append(WHITE_INDEX)
            else:
                row.append(nearest[colour])
        rows.append(row)
    return palette, rows


def _distance(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2


def _reduce_colours(img, counts, entries, rounds=6):
    """A table of `entries` colours for the picture and the nearest entry of each colour.

    Starts from the table that covers the colour space best (so that small areas such as the
    shift keys get their own shades instead of bands) and refines it by a few rounds of
    moving each entry to the mean of the colours it stands for.
    """
    start = img.quantize(colors=entries, method=Image.Quantize.MAXCOVERAGE,
                         dither=Image.Dither.NONE)
    flat = start.getpalette()[:3 * entries]
    table = [tuple(flat[3 * i:3 * i + 3]) for i in range(len(flat) // 3)]
    for _ in range(rounds):
        sums = [[0, 0, 0, 0] for _ in table]
        for count, colour in counts:
            best = min(range(len(table)), key=lambda i: _distance(colour, table[i]))
            acc = sums[best]
            acc[0] += colour[0] * count
            acc[1] += colour[1] * count
            acc[2] += colour[2] * count
            acc[3] += count
        table = [(round(r / n), round(g / n), round(b / n)) if n else table[i]
                 for i, (r, g, b, n) in enumerate(sums)]
    nearest = {colour: min(range(len(table)), key=lambda i: _distance(colour, table[i]))
               for _, colour in counts}
    return table, nearest


def two_colour_rows(lit_rows):
    """Display pictures: LCD grey background, black where lit."""
    return [[BLACK_INDEX if lit else GREY_INDEX for lit in row] for row in lit_rows]
