"""The display's pictures: the seven-segment glyph strip and the annunciator labels.

Each picture is returned as rows of booleans (True = lit, drawn black on the LCD grey).
"""

from pixel_font import small_word, tall_word

GLYPH_WIDTH = 14
GLYPH_HEIGHT = 32
GLYPH_COUNT = 34

# Segment rectangles inside a 14 x 32 cell: (first row, last row, first column, last column).
SEGMENTS = {
    "a": (0, 1, 2, 11),
    "f": (2, 13, 0, 1),
    "b": (2, 13, 12, 13),
    "g": (14, 15, 2, 11),
    "e": (16, 27, 0, 1),
    "c": (16, 27, 12, 13),
    "d": (28, 29, 2, 11),
}

# The segments each glyph code lights.
GLYPH_SEGMENTS = [
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
    "", "d", "g", "abcefg", "cdefg", "adef", "bcdeg", "adefg", "aefg", "bcefg",
    "f", "def", "abf", "abefg", "af", "cde", "bcdef", "eg", "bcdfg", "ceg",
    "cdeg", "efg", "e", "abcdefg",
]
assert len(GLYPH_SEGMENTS) == GLYPH_COUNT


def blank(width, height):
    return [[False] * width for _ in range(height)]


def glyph_strip():
    rows = blank(GLYPH_WIDTH * GLYPH_COUNT, GLYPH_HEIGHT)
    for code, segments in enumerate(GLYPH_SEGMENTS):
        for name in segments:
            top, bottom, left, right = SEGMENTS[name]
            for y in range(top, bottom + 1):
                for x in range(left, right + 1):
                    rows[y][GLYPH_WIDTH * code + x] = True
    return rows


def _stamp(rows, lit, left, top):
    for x, y in lit:
        rows[top + y][left + x] = True


def _centred_left(total_width, word_width):
    return (total_width - word_width) // 2


def one_word(word, width, height=9, shift=0):
    """A one-word label: 7-row letters centred in a width x 9 picture (row 0 and 8 blank)."""
    lit, word_width, word_height = tall_word(word)
    rows = blank(width, height)
    left = _centred_left(width, word_width) + shift
    assert 0 <= left and left + word_width <= width, word
    _stamp(rows, lit, left, (height - word_height) // 2)
    return rows


def battery(width=29, height=9):
    """A small square terminal at the left of an outlined rectangle."""
    rows = blank(width, height)
    body_left, body_right, top, bottom = 3, width - 1, 1, height - 2
    for x in range(body_left, body_right + 1):
        rows[top][x] = rows[bottom][x] = True
    for y in range(top, bottom + 1):
        rows[y][body_left] = rows[y][body_right] = True
    for y in range(3, 6):
        for x in range(0, 3):
            rows[y][x] = True
    return rows


BAND = 16


def _framed_tag(rows, band, upper, lower, width):
    """Two small words, one over the other, in a frame with cut corners, in band `band`."""
    top_lit, top_width, word_height = small_word(upper)
    low_lit, low_width, _ = small_word(lower)
    inner = max(top_width, low_width)
    frame_width = min(width, inner + 8)
    left = (width - frame_width) // 2
    right = left + frame_width - 1
    y0 = band * BAND
    y1 = y0 + BAND - 1
    for x in range(left + 1, right):
        rows[y0][x] = rows[y1][x] = True
    for y in range(y0 + 1, y1):
        rows[y][left] = rows[y][right] = True
    _stamp(rows, top_lit, _centred_left(width, top_width), y0 + 2)
    _stamp(rows, low_lit, _centred_left(width, low_width), y0 + 2 + word_height + 2)


def tag_strip(width, upper, lowers, unframed=()):
    """Row 0 blank, then one framed `upper` over each of `lowers`, then unframed words."""
    bands = 1 + len(lowers) + len(unframed)
    rows = blank(width, BAND * bands)
    for i, lower in enumerate(lowers):
        _framed_tag(rows, 1 + i, upper, lower, width)
    for j, word in enumerate(unframed):
        lit, word_width, word_height = small_word(word)
        band = 1 + len(lowers) + j
        _stamp(rows, lit, _centred_left(width, word_width), band * BAND + (BAND - word_height) // 2)
    return rows


def all_display_pictures():
    """Resource id -> (file name, rows of booleans)."""
    return {
        146: ("glyphs.bmp", glyph_strip()),
        # SHIFT and STATS overlap by three columns on the LCD; each word keeps clear of them.
        134: ("shift.bmp", one_word("SHIFT", 36, shift=-2)),
        135: ("stats.bmp", one_word("STATS", 38, shift=2)),
        136: ("begin.bmp", one_word("BEGIN", 40)),
        137: ("pend.bmp", one_word("PEND", 36)),
        138: ("input.bmp", one_word("INPUT", 40)),
        139: ("battery.bmp", battery()),
        133: ("amort.bmp", tag_strip(59, "AMORT", ["PER", "PRIN", "INT", "BAL"])),
        145: ("cashflow.bmp", tag_strip(55, "C-FLOW", ["CF", "N"])),
        144: ("error.bmp", tag_strip(60, "ERROR", ["TVM", "FULL", "STAT", "FUNC"], ["STAT"])),
    }


EXPECTED_SIZES = {
    146: (476, 32), 134: (36, 9), 135: (38, 9), 136: (40, 9), 137: (36, 9), 138: (40, 9),
    139: (29, 9), 133: (59, 80), 145: (55, 48), 144: (60, 96),
}
