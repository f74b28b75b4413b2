"""Where the forty keys lie on the face, as the engine's key table places them.

The generator keeps its own copy so that the committed pictures never depend on a build; the
unit test tests/assets/key_cells_test.py fails when this copy and the table that
`zantor-keys --key-table` prints disagree. Needs nothing beyond Python itself.
"""

# Lefts, tops and codes by grid row (0 at the top) and column; each rectangle starts one
# pixel above its cell's top.
UPPER_LEFT = [30, 83, 135, 189, 241]
UPPER_TOP = [159, 209, 256, 300]
UPPER_CODES = [[35, 36, 37, 38, 39], [30, 31, 32, 33, 34], [25, 26, 27, 28, 29],
               [20, 21, 22, 23, 24]]
LOWER_LEFT = [30, 82, 133, 185, 237]
LOWER_TOP = [[342, 344, 345, 344, 342], [391, 395, 396, 395, 391],
             [440, 445, 447, 445, 440], [489, 495, 497, 495, 489]]
LOWER_CODES = [[15, 16, 17, 18, 19], [10, 11, 12, 13, 14], [5, 6, 7, 8, 9], [0, 1, 2, 3, 4]]
UPPER_SIZE = (42, 31)
LOWER_SIZE = (45, 39)


def key_cells():
    """(code, rectangle (left, top, right, bottom) exclusive, lower block?) for all 40 keys."""
    cells = []
    for row in range(4):
        for column in range(5):
            left, top = UPPER_LEFT[column], UPPER_TOP[row]
            cells.append((UPPER_CODES[row][column],
                          (left, top - 1, left + UPPER_SIZE[0], top + UPPER_SIZE[1] - 1), False))
            left, top = LOWER_LEFT[column], LOWER_TOP[row][column]
            cells.append((LOWER_CODES[row][column],
                          (left, top - 1, left + LOWER_SIZE[0], top + LOWER_SIZE[1] - 1), True))
    return cells
