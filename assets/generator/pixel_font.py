"""Our own tiny capitals for the display's annunciator labels.

TrueType text is not crisp at 5 to 7 pixels, so the letters are drawn here pixel by pixel.
Two sizes: 7 rows for the one-word labels under the digits, 5 rows for the two-line tags
above them. Both are slanted by shifting the upper rows to the right.
"""

TALL = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#", "#", "#", "#", "#", "#", "#"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "S": [".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}
# Seven rows lean one pixel: the upper four rows move right. A steeper slant would run the
# narrow I into its neighbours.
TALL_SLANT = [1, 1, 1, 1, 0, 0, 0]

SMALL = {
    "A": [".##.", "#..#", "####", "#..#", "#..#"],
    "B": ["###.", "#..#", "###.", "#..#", "###."],
    "C": [".###", "#...", "#...", "#...", ".###"],
    "E": ["####", "#...", "###.", "#...", "####"],
    "F": ["####", "#...", "###.", "#...", "#..."],
    "I": ["#", "#", "#", "#", "#"],
    "L": ["#...", "#...", "#...", "#...", "####"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": [".##.", "#..#", "#..#", "#..#", ".##."],
    "P": ["###.", "#..#", "###.", "#...", "#..."],
    "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "S": [".###", "#...", ".##.", "...#", "###."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "V": ["#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "-": ["...", "...", "###", "...", "..."],
}
SMALL_SLANT = [1, 1, 1, 0, 0]


def _word_bits(word, font, slant):
    """The lit pixels of `word` as a set of (x, y), with its width and height."""
    height = len(slant)
    lit = set()
    x = 0
    for i, ch in enumerate(word):
        rows = font[ch]
        # The one-pixel I would run into a slanted neighbour: it gets a wider gap.
        if i > 0 and "I" in (ch, word[i - 1]):
            x += 1
        assert len(rows) == height, ch
        for y, row in enumerate(rows):
            for dx, cell in enumerate(row):
                if cell == "#":
                    lit.add((x + dx + slant[y], y))
        x += len(rows[0]) + 1
    width = max(px for px, _ in lit) + 1
    return lit, width, height


def tall_word(word):
    return _word_bits(word, TALL, TALL_SLANT)


def small_word(word):
    return _word_bits(word, SMALL, SMALL_SLANT)
