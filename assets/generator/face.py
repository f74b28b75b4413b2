"""The calculator's face, bitmap 129, drawn in RGB.

Shapes are drawn at four times the size and reduced, so their corners are smooth; text is
drawn afterwards at full size so that hinting keeps it sharp. The outline is applied last and
is hard-edged: every pixel outside it is the magenta key colour, so that the window's region
cut from this picture is exactly the outline of outline.py.
"""

from PIL import Image, ImageDraw

import outline
from key_cells import key_cells
from labels import KEY_LABELS, LabelStyle, font

W, H = outline.WIDTH, outline.HEIGHT
S = 4  # supersampling factor for shapes

MAGENTA = (255, 0, 255)
LCD_GREY = (198, 198, 198)
LCD_BOX = (36, 59, 280, 128)  # inclusive
LCD_RADIUS = 4

# Cells and annunciators the display draws: these must show the exact LCD grey.
DISPLAY_DRAW_AREAS = [(38, 81, 267, 112), (45, 62, 262, 77), (40, 117, 274, 125),
                      (52, 111, 270, 113)]

BODY_TOP = (54, 56, 62)
BODY_BOTTOM = (34, 35, 40)
BEZEL = (22, 23, 27)
BEZEL_RIM = (78, 80, 88)

WHITE = (246, 246, 246)
ORANGE = (245, 150, 44)
PURPLE = (188, 140, 240)

# Key styles: (highlight rim, face top, face bottom, skirt top, skirt bottom)
UPPER_KEY = ((128, 131, 140), (92, 95, 103), (72, 74, 81), (44, 45, 50), (26, 27, 31))
DIGIT_KEY = ((150, 153, 162), (110, 113, 122), (86, 88, 96), (52, 53, 59), (30, 31, 35))
ORANGE_KEY = ((255, 196, 120), (240, 140, 40), (218, 112, 22), (150, 72, 10), (104, 46, 6))
PURPLE_KEY = ((196, 150, 236), (142, 88, 196), (118, 66, 170), (74, 36, 110), (48, 22, 74))

CENTRE_X = 159


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def _box4(x0, y0, x1, y1):
    """An inclusive box of full-size pixels as a box at the supersampled scale."""
    return (x0 * S, y0 * S, x1 * S + S - 1, y1 * S + S - 1)


def _gradient_rounded(img4, box, radius, top_colour, bottom_colour):
    """A rounded rectangle (inclusive full-size box) filled with a vertical gradient."""
    x0, y0, x1, y1 = _box4(*box)
    w, h = x1 - x0 + 1, y1 - y0 + 1
    fill = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(fill)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top_colour, bottom_colour, y / max(1, h - 1)))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius * S, fill=255)
    img4.paste(fill, (x0, y0), mask)


def _body_picture():
    """The bare body: a vertical gradient inside the outline, magenta outside."""
    img = Image.new("RGB", (W, H), MAGENTA)
    px = img.load()
    for y in range(H):
        span = outline.body_span(y)
        if span is None:
            continue
        colour = mix(BODY_TOP, BODY_BOTTOM, y / (H - 1))
        for x in range(span[0], span[1] + 1):
            px[x, y] = colour
    return img


def _draw_key(img4, rect, style, lower):
    """A key inside its cell: a dark skirt, a lighter top face with a bright rim on top."""
    left, top, right, bottom = rect  # exclusive right and bottom; row `top` stays body
    rim, face_top, face_bottom, skirt_top, skirt_bottom = style
    x0, x1 = left, right - 1
    y0, y1 = top + 1, bottom - 1
    skirt = 6 if lower else 5
    _gradient_rounded(img4, (x0, y0, x1, y1), 4, skirt_top, skirt_bottom)
    _gradient_rounded(img4, (x0 + 2, y0, x1 - 2, y1 - skirt), 3, rim, rim)
    _gradient_rounded(img4, (x0 + 2, y0 + 1, x1 - 2, y1 - skirt), 3, face_top, face_bottom)


def _shifted_styles():
    shifted = LabelStyle(font("DejaVuSansCondensed-Bold.ttf", 9),
                         font("DejaVuSansCondensed-Bold.ttf", 7), raise_by=3)
    punctuation = LabelStyle(font("DejaVuSans-Bold.ttf", 11))
    return shifted, punctuation


def shifted_labels():
    """Every orange and purple label as (style, left x, baseline, text, colour)."""
    shifted, punctuation = _shifted_styles()
    labels = []
    for code, rect, lower in key_cells():
        _, orange, purple = KEY_LABELS[code]
        left, top, right, bottom = rect
        # Shifted labels sit above the key, clear of its cell: a pressed key's cell is drawn
        # one pixel lower, and a label inside it would move with the key.
        key_centre = (left + right) / 2.0
        if orange and purple:
            baseline = top - 3
            gap = 5
            total = shifted.width(orange) + gap + shifted.width(purple)
            x = key_centre - total / 2.0
            assert baseline + max(shifted.descent(orange), shifted.descent(purple)) < top
            labels.append((shifted, x, baseline, orange, ORANGE))
            labels.append((shifted, x + shifted.width(orange) + gap, baseline, purple, PURPLE))
        elif orange:
            # A label of punctuation alone would be a speck at the size of the words.
            style = punctuation if orange.strip("./,()") == "" else shifted
            baseline = min(top - 3, top - 1 - style.descent(orange))
            assert baseline + style.descent(orange) < top, orange
            labels.append((style, key_centre - style.width(orange) / 2.0, baseline, orange,
                           ORANGE))
    return labels


LIP_CLEARANCE = 2  # pixels of plain panel between the lip and any label


def _lip_hidden(x, y, boxes):
    c = LIP_CLEARANCE
    return any(x0 - c <= x <= x1 + c and y0 - c <= y <= y1 + c for x0, y0, x1, y1 in boxes)


def _draw_digit_panel(img4):
    """The digit block sits on a slightly darker panel whose top edge follows the curve the
    keys are set on: a bright lip along that edge, rounded lower corners. The lip breaks
    where a label of the top digit row stands on it, so that it never strikes through one."""
    left, right, bottom, radius = 24, 294, 543, 10
    mask = Image.new("L", img4.size, 0)
    dm = ImageDraw.Draw(mask)
    top_points = []
    for x4 in range(left * S, (right + 1) * S + 1):
        t = (x4 / S - CENTRE_X) / (right - CENTRE_X)
        top_points.append((x4, round((331 + 3 * (1 - t * t)) * S)))
    outline_points = top_points + [((right + 1) * S, (bottom - radius) * S),
                                   ((left) * S, (bottom - radius) * S)]
    dm.polygon(outline_points, fill=255)
    dm.rounded_rectangle(_box4(left, bottom - 3 * radius, right, bottom), radius * S, fill=255)
    shade = Image.new("RGB", img4.size, (0, 0, 0))
    img4.paste(Image.blend(img4, shade, 0.22), (0, 0), mask)
    lip = ImageDraw.Draw(img4)
    boxes = [style.box(x, baseline, text) for style, x, baseline, text, _ in shifted_labels()]
    run = []
    for point in top_points + [None]:
        if point is not None and not _lip_hidden(point[0] // S, point[1] // S, boxes):
            run.append(point)
            continue
        if len(run) > 1:
            lip.line(run, fill=(86, 88, 96), width=S)
        run = []


def _draw_shapes(img):
    img4 = img.resize((W * S, H * S), Image.NEAREST)
    d4 = ImageDraw.Draw(img4)
    # The display: a dark bezel with a thin lighter rim, the LCD window inside it.
    d4.rounded_rectangle(_box4(25, 47, 291, 140), 9 * S, fill=BEZEL_RIM)
    d4.rounded_rectangle(_box4(26, 48, 290, 139), 8 * S, fill=BEZEL)
    # The LCD sits a little below the bezel: a two-pixel shade along its top and left edge,
    # clear of everything the display draws.
    x0, y0, x1, y1 = LCD_BOX
    d4.rounded_rectangle(_box4(x0, y0, x1, y1), LCD_RADIUS * S, fill=(150, 150, 150))
    d4.rounded_rectangle(_box4(x0 + 1, y0 + 1, x1, y1), LCD_RADIUS * S, fill=(178, 178, 178))
    d4.rounded_rectangle(_box4(x0 + 2, y0 + 2, x1, y1), LCD_RADIUS * S, fill=LCD_GREY)
    _draw_digit_panel(img4)
    for code, rect, lower in key_cells():
        if code == 10:
            style = ORANGE_KEY
        elif code == 15:
            style = PURPLE_KEY
        else:
            style = DIGIT_KEY if lower else UPPER_KEY
        # A soft shadow just below and right of the key, on the body.
        left, top, right, bottom = rect
        shadow = mix(BODY_BOTTOM, (0, 0, 0), 0.45)
        d4.rounded_rectangle(_box4(left + 1, top + 2, right, bottom), 4 * S, fill=shadow)
        _draw_key(img4, rect, style, lower)
    return img4.reduce(S)


def _draw_body_rim(img):
    """A bright rim along the top and left of the outline, a dark one along the right."""
    px = img.load()
    light = (104, 107, 116)
    dark = (22, 23, 26)
    for y in range(H):
        for x in range(W):
            if not outline.in_body(x, y):
                continue
            up_left_out = not outline.in_body(x - 1, y) or not outline.in_body(x, y - 1)
            down_right_out = not outline.in_body(x + 1, y) or not outline.in_body(x, y + 1)
            if up_left_out:
                px[x, y] = light
            elif down_right_out:
                px[x, y] = dark
            elif not outline.in_body(x - 2, y) or not outline.in_body(x, y - 2):
                px[x, y] = mix(px[x, y], light, 0.4)


def _draw_texts(img):
    d = ImageDraw.Draw(img)
    brand = LabelStyle(font("DejaVuSans-Bold.ttf", 15), spacing=2)
    brand.draw(d, 30, 37, "ZANTOR", (214, 216, 222))
    small = LabelStyle(font("DejaVuSansCondensed-Bold.ttf", 9), spacing=1)
    tagline = "FINANCIAL CALCULATOR"
    small.draw(d, 290 - small.width(tagline), 36, tagline, ORANGE)

    upper_style = LabelStyle(font("DejaVuSans-Bold.ttf", 11),
                             font("DejaVuSans-Bold.ttf", 8), raise_by=4)
    upper_narrow = LabelStyle(font("DejaVuSansCondensed-Bold.ttf", 11),
                              font("DejaVuSansCondensed-Bold.ttf", 8), raise_by=4)
    digit_style = LabelStyle(font("DejaVuSans-Bold.ttf", 17))
    point_style = LabelStyle(font("DejaVuSans-Bold.ttf", 22))
    arrow_style = LabelStyle(font("DejaVuSans-Bold.ttf", 16))
    word_style = LabelStyle(font("DejaVuSans-Bold.ttf", 12))
    for code, rect, lower in key_cells():
        white = KEY_LABELS[code][0]
        left, top, right, bottom = rect
        face_left, face_right = left + 2, right - 3
        face_top, face_bottom = top + 2, bottom - (8 if lower else 7)
        centre_x = (face_left + face_right + 1) / 2.0
        centre_y = (face_top + face_bottom + 1) / 2.0
        if white:
            if white == "\u2022":
                style = point_style
            elif white == "\u2190":
                style = arrow_style
            elif lower and len(white) == 1:
                style = digit_style
            elif lower:
                style = word_style
            else:
                style = upper_style
                if style.width(white) > face_right - face_left - 4:
                    style = upper_narrow
            baseline = round(centre_y + style.cap_height() / 2.0)
            style.draw_centred(d, centre_x, baseline, white, WHITE)
    for style, x, baseline, text, colour in shifted_labels():
        style.draw(d, x, baseline, text, colour)


def _apply_outline(img):
    px = img.load()
    for y in range(H):
        for x in range(W):
            if outline.in_close_mark(x, y):
                px[x, y] = outline.CLOSE_COLOUR
            elif not outline.in_body(x, y):
                px[x, y] = MAGENTA


def _restore_lcd(img):
    """The display window is one flat grey wherever the display may draw."""
    px = img.load()
    for x0, y0, x1, y1 in DISPLAY_DRAW_AREAS:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[x, y] = LCD_GREY


def face_rgb():
    img = _body_picture()
    img = _draw_shapes(img)
    _draw_body_rim(img)
    _draw_texts(img)
    _restore_lcd(img)
    _apply_outline(img)
    return img
