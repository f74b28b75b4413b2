"""The icon a desktop's application grid and software centre show: the face in small, as one
list of shapes that both the scalable SVG and the 256 x 256 PNG are drawn from, so the two
cannot differ. The colours and the key blocks are the face's own (face.py); the labels are
left out, since they would be unreadable at grid sizes.

Coordinates are continuous on a 256-unit square: a box (x0, y0, x1, y1) covers x0 <= x < x1.
"""

from xml.etree import ElementTree

from PIL import Image, ImageDraw

import face

SIZE = 256
SS = 4  # supersampling factor of the PNG
SEGMENT_INK = (38, 40, 44)

BODY = (46, 6, 210, 250)
BEZEL = (57, 19, 199, 85)
LCD = (63, 25, 193, 79)
KEY_LEFT, KEY_PITCH_X = 58, 28.4
UPPER_TOP, UPPER_PITCH, UPPER_KEY_H, UPPER_KEY_W = 94, 17, 12, 22
LOWER_TOP, LOWER_PITCH, LOWER_KEY_H, LOWER_KEY_W = 164, 21, 16, 24

# Seven segments on a digit box of 18 x 32 units: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
DIGIT_W, DIGIT_H, STROKE = 18, 32, 4.2
SEGMENTS = {"1": "bc", "2": "abged", "3": "abgcd"}
SHOWN = "123"  # as the 32-pixel icon shows


def _segment(name, x, y):
    """The six corners of one bevelled segment of the digit whose box starts at (x, y)."""
    t, h = STROKE, STROKE / 2
    w, mid = DIGIT_W, DIGIT_H / 2
    g = 0.8  # gap between segments
    if name in "adg":
        cy = {"a": y + h, "g": y + mid, "d": y + DIGIT_H - h}[name]
        x0, x1 = x + g, x + w - g
        return [(x0, cy), (x0 + h, cy - h), (x1 - h, cy - h), (x1, cy), (x1 - h, cy + h),
                (x0 + h, cy + h)]
    cx = x + (w - h if name in "bc" else h)
    y0, y1 = (y + g, y + mid - g) if name in "bf" else (y + mid + g, y + DIGIT_H - g)
    return [(cx, y0), (cx + h, y0 + h), (cx + h, y1 - h), (cx, y1), (cx - h, y1 - h),
            (cx - h, y0 + h)]


def _key_style(lower, row, column):
    if lower and column == 0 and row == 0:
        return face.PURPLE_KEY
    if lower and column == 0 and row == 1:
        return face.ORANGE_KEY
    if lower and 1 <= column <= 3:
        return face.DIGIT_KEY
    return face.UPPER_KEY


def shapes():
    """Back to front: ("box", box, radius, top colour, bottom colour) or ("poly", points,
    colour)."""
    out = [("box", BODY, 20, face.BEZEL_RIM, face.BODY_BOTTOM),
           ("box", (BODY[0] + 2, BODY[1] + 2, BODY[2] - 2, BODY[3] - 2), 18, face.BODY_TOP,
            face.BODY_BOTTOM),
           ("box", BEZEL, 9, face.BEZEL_RIM, face.BEZEL),
           ("box", (BEZEL[0] + 1.5, BEZEL[1] + 1.5, BEZEL[2] - 1.5, BEZEL[3] - 1.5), 8,
            face.BEZEL, face.BEZEL),
           ("box", LCD, 4, face.LCD_GREY, face.LCD_GREY)]
    right = LCD[2] - 9
    top = LCD[1] + (LCD[3] - LCD[1] - DIGIT_H) / 2
    for n, digit in enumerate(reversed(SHOWN)):
        x = right - DIGIT_W - n * (DIGIT_W + 7)
        for name in SEGMENTS[digit]:
            out.append(("poly", _segment(name, x, top), SEGMENT_INK))
    blocks = ((False, UPPER_TOP, UPPER_PITCH, UPPER_KEY_W, UPPER_KEY_H),
              (True, LOWER_TOP, LOWER_PITCH, LOWER_KEY_W, LOWER_KEY_H))
    for lower, block_top, pitch, key_w, key_h in blocks:
        for row in range(4):
            for column in range(5):
                rim, face_top, face_bottom, skirt_top, skirt_bottom = _key_style(lower, row,
                                                                                 column)
                x0 = KEY_LEFT + column * KEY_PITCH_X + (KEY_PITCH_X - 6 - key_w) / 2
                y0 = block_top + row * pitch
                x1, y1 = x0 + key_w, y0 + key_h
                skirt = key_h * 0.3
                out.append(("box", (x0, y0, x1, y1), 3, skirt_top, skirt_bottom))
                out.append(("box", (x0 + 1.5, y0, x1 - 1.5, y1 - skirt), 2.5, rim, rim))
                out.append(("box", (x0 + 1.5, y0 + 1, x1 - 1.5, y1 - skirt), 2.5, face_top,
                            face_bottom))
    return out


def _n(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def _hex(colour):
    return "#%02x%02x%02x" % colour


def svg():
    """The icon as a small, plain SVG document (no scripts, no external references)."""
    gradients, body = {}, []
    for shape in shapes():
        if shape[0] == "poly":
            points = " ".join(f"{_n(x)},{_n(y)}" for x, y in shape[1])
            body.append(f'  <polygon points="{points}" fill="{_hex(shape[2])}"/>')
            continue
        _, (x0, y0, x1, y1), radius, top, bottom = shape
        if top == bottom:
            fill = _hex(top)
        else:
            key = (top, bottom)
            if key not in gradients:
                gradients[key] = f"g{len(gradients)}"
            fill = f"url(#{gradients[key]})"
        body.append(f'  <rect x="{_n(x0)}" y="{_n(y0)}" width="{_n(x1 - x0)}" '
                    f'height="{_n(y1 - y0)}" rx="{_n(radius)}" fill="{fill}"/>')
    defs = [f'    <linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{_hex(top)}"/>'
            f'<stop offset="1" stop-color="{_hex(bottom)}"/></linearGradient>'
            for (top, bottom), name in gradients.items()]
    text = "\n".join(
        ['<?xml version="1.0" encoding="UTF-8"?>',
         f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
         f'viewBox="0 0 {SIZE} {SIZE}">',
         "  <title>PC Zantor</title>", "  <defs>"] + defs + ["  </defs>"] + body +
        ["</svg>", ""])
    ElementTree.fromstring(text.encode())  # well-formed, or the generator stops here
    return text


def _mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def png_image(size=SIZE):
    """The icon at size x size, RGBA, drawn from the same shapes at four times the size."""
    k = size * SS / SIZE  # output pixels of the drawing per unit
    big = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    for shape in shapes():
        if shape[0] == "poly":
            layer = Image.new("L", big.size, 0)
            ImageDraw.Draw(layer).polygon([(x * k, y * k) for x, y in shape[1]], fill=255)
            big.paste(Image.new("RGBA", big.size, shape[2] + (255,)), (0, 0), layer)
            continue
        _, (x0, y0, x1, y1), radius, top, bottom = shape
        left, upper = round(x0 * k), round(y0 * k)
        w, h = round(x1 * k) - left, round(y1 * k) - upper
        fill = Image.new("RGBA", (w, h))
        d = ImageDraw.Draw(fill)
        for y in range(h):
            d.line([(0, y), (w, y)], fill=_mix(top, bottom, y / max(1, h - 1)) + (255,))
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius * k, fill=255)
        big.paste(fill, (left, upper), mask)
    image = big.resize((size, size), Image.BOX)
    assert image.getpixel((0, 0))[3] == 0 and image.getpixel((size - 1, size - 1))[3] == 0
    assert image.getpixel((size // 2, size // 2))[3] == 255
    return image
