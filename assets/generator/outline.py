"""The calculator's outline: which pixels of the 314 x 560 face belong to the window.

The window's region is cut from the face by colour, so this table decides it exactly:
every pixel outside the body and the close mark is the magenta key colour.
"""

import math

WIDTH = 314
HEIGHT = 560
CENTRE = 159

# The top edge is a shallow arc from row 0 down to row 14, where the straight sides begin.
# Fixed points of the arc: row -> (left, right), inclusive.
ARC_ANCHORS = {0: (142, 168), 1: (114, 203), 5: (71, 247), 14: (19, 299)}
SIDE_LEFT = 19
SIDE_RIGHT = 299
BOTTOM = 553  # last row of the body
BOTTOM_RADIUS = 18

# The close mark: an "x" of four-pixel strokes in the box x 300..313, y 1..13.
CLOSE_BOX = (300, 0, 313, 13)  # left, top, right, bottom, inclusive
CLOSE_COLOUR = (49, 8, 66)


def _interpolated_half_width(y, anchors):
    """Half widths squared grow linearly between anchor rows, as on a parabola."""
    rows = sorted(anchors)
    for upper, lower in zip(rows, rows[1:]):
        if upper <= y <= lower:
            t = (y - upper) / (lower - upper)
            h2 = anchors[upper] ** 2 + t * (anchors[lower] ** 2 - anchors[upper] ** 2)
            return math.sqrt(h2)
    raise ValueError(y)


def body_span(y):
    """(left, right) inclusive of the body in row y, or None where the row has no body."""
    if y < 0 or y >= HEIGHT:
        return None
    if y in ARC_ANCHORS:
        return ARC_ANCHORS[y]
    if y < 14:
        lefts = {row: CENTRE - l for row, (l, _) in ARC_ANCHORS.items() if row >= 1}
        rights = {row: r - CENTRE for row, (_, r) in ARC_ANCHORS.items() if row >= 1}
        return (CENTRE - round(_interpolated_half_width(y, lefts)),
                CENTRE + round(_interpolated_half_width(y, rights)))
    if y > BOTTOM:
        return None
    corner_top = BOTTOM - BOTTOM_RADIUS
    inset = 0
    if y > corner_top:
        dy = y - corner_top + 0.5
        inset = BOTTOM_RADIUS - math.sqrt(max(0.0, BOTTOM_RADIUS ** 2 - dy ** 2))
        inset = int(round(inset))
    return (SIDE_LEFT + inset, SIDE_RIGHT - inset)


def close_mark_spans(y):
    """Inclusive x runs of the close mark's "x" in row y (rows 1..13)."""
    if not 1 <= y <= 13:
        return []
    distance = abs(y - 7)  # rows from the crossing
    if distance == 6:
        left = 300  # the stroke ends are cut square: three pixels wide
        return [(left, left + 2), (611 - left, 613 - left)]
    left = 305 - distance
    right = 613 - left
    if left + 3 >= right - 3:
        return [(left, right)]
    return [(left, left + 3), (right - 3, right)]


def in_body(x, y):
    span = body_span(y)
    return span is not None and span[0] <= x <= span[1]


def in_close_mark(x, y):
    return any(a <= x <= b for a, b in close_mark_spans(y))
