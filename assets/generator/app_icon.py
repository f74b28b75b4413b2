"""The application's icon at every size, one design: the face in small (grid_icon.py's body,
bezel, display and two blocks of keys, in the face's colours). From SMOOTH_FROM pixels on it
is grid_icon's list of shapes, smoothly reduced; below that the same parts are laid on whole
pixels, with fewer keys the smaller the icon, so that every edge stays sharp at its own size.

Also the Windows icon group holding the sizes Explorer and the taskbar ask for, 32-bit colour
with alpha (the 256-pixel image as PNG, as Windows reads it)."""

import io
import struct

from PIL import Image, ImageDraw

import face
import grid_icon

SMOOTH_FROM = 96
GROUP_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
SS = 8  # supersampling of the body's rounded outline


def _unit(size, value):
    """A coordinate of the 256-unit drawing on a size-pixel grid."""
    return round(value * size / grid_icon.SIZE)


def _box(image, box, colour):
    x0, y0, x1, y1 = box
    if x1 > x0 and y1 > y0:
        ImageDraw.Draw(image).rectangle([x0, y0, x1 - 1, y1 - 1], fill=colour + (255,))


def _body(size, box, radius):
    """The body, its rim one pixel lighter, as an RGBA layer with smooth corners."""
    x0, y0, x1, y1 = box
    big = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius * SS,
                           fill=face.BEZEL_RIM + (255,))
    inner = Image.new("RGBA", big.size, (0, 0, 0, 0))
    shade = ImageDraw.Draw(inner)
    top, bottom = (y0 + 1) * SS, (y1 - 1) * SS
    for y in range(top, bottom):
        t = (y - top) / max(1, bottom - top - 1)
        shade.line([(0, y), (big.size[0], y)],
                   fill=tuple(round(a + (b - a) * t)
                              for a, b in zip(face.BODY_TOP, face.BODY_BOTTOM)) + (255,))
    mask = Image.new("L", big.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        [(x0 + 1) * SS, (y0 + 1) * SS, (x1 - 1) * SS - 1, (y1 - 1) * SS - 1],
        max(0, radius - 1) * SS, fill=255)
    big.paste(inner, (0, 0), mask)
    return big.resize((size, size), Image.BOX)


# Seven segments on a w x h box with strokes t: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle; as boxes (x0, y0, x1, y1), right and bottom exclusive.
def _segments(x, y, w, h, t):
    mid = y + (h - t) // 2
    return {"a": (x, y, x + w, y + t), "g": (x, mid, x + w, mid + t),
            "d": (x, y + h - t, x + w, y + h), "f": (x, y, x + t, mid + t),
            "b": (x + w - t, y, x + w, mid + t), "e": (x, mid, x + t, y + h),
            "c": (x + w - t, mid, x + w, y + h)}


def _digits(image, lcd):
    """grid_icon's "123", right-aligned, about as tall against the display as there; a row of
    dashes where there is no room for a digit."""
    x0, y0, x1, y1 = lcd
    room = y1 - y0
    if room < 7:
        row = y0 + (room - 1) // 2
        for n in range(3):
            right = x1 - 1 - 3 * n
            if right - 2 >= x0 + 1:
                _box(image, (right - 2, row, right, row + 1), grid_icon.SEGMENT_INK)
        return
    share = grid_icon.DIGIT_H / (grid_icon.LCD[3] - grid_icon.LCD[1])
    h = max(5, round(room * share))
    h -= 1 - h % 2  # odd, so the middle stroke has a middle
    t = max(1, round(h * grid_icon.STROKE / grid_icon.DIGIT_H))
    w = max(3, round(h * grid_icon.DIGIT_W / grid_icon.DIGIT_H))
    gap = max(1, round(h * 7 / grid_icon.DIGIT_H))
    top = y0 + (room - h) // 2
    right = x1 - max(1, round(h * 9 / grid_icon.DIGIT_H))
    for n, digit in enumerate(reversed(grid_icon.SHOWN)):
        x = right - w - n * (w + gap)
        if x < x0 + 1:
            break
        parts = _segments(x, top, w, h, t)
        for name in grid_icon.SEGMENTS[digit]:
            _box(image, parts[name], grid_icon.SEGMENT_INK)


def _key(image, box, style):
    """A key: its top face with a light rim, its darker skirt below."""
    rim, face_top, face_bottom, skirt_top, _ = style
    x0, y0, x1, y1 = box
    h = y1 - y0
    skirt = 0 if h < 2 else max(1, round(h * 0.3))
    _box(image, (x0, y1 - skirt, x1, y1), skirt_top)
    top = y1 - skirt
    _box(image, (x0, y0, x1, top), face_top if h < 4 else face_bottom)
    if h >= 4:
        _box(image, (x0, y0, x1, y0 + 1), rim)
        _box(image, (x0, y0 + 1, x1, top - (top - y0) // 2), face_top)


def _key_style(lower_row, column, columns):
    """The face's colours by place: in the lower block the purple and orange shift keys at the
    left and the digit keys in the middle; everything else an upper key."""
    if lower_row is not None and column == 0 and lower_row == 0:
        return face.PURPLE_KEY
    if lower_row is not None and column == 0 and lower_row == 1:
        return face.ORANGE_KEY
    if lower_row is not None and 1 <= column <= max(1, columns - 2):
        return face.DIGIT_KEY
    return face.UPPER_KEY


def _pixel_image(size):
    """The design laid on whole pixels, for the small sizes."""
    bx0 = max(1, _unit(size, grid_icon.BODY[0]))
    by0 = _unit(size, grid_icon.BODY[1])
    body = (bx0, by0, size - bx0, size - by0)
    image = _body(size, body, max(1, _unit(size, 20)))
    margin = max(1, _unit(size, grid_icon.BEZEL[0] - grid_icon.BODY[0]))
    left, right = body[0] + margin, body[2] - margin
    bezel = (left, body[1] + margin, right, max(body[1] + margin + 4, _unit(size, grid_icon.BEZEL[3])))
    _box(image, bezel, face.BEZEL)
    lcd = (bezel[0] + 1, bezel[1] + 1, bezel[2] - 1, bezel[3] - 1)
    _box(image, lcd, face.LCD_GREY)
    _digits(image, lcd)

    # As many of the face's five columns as leave each key wide enough to be seen as one.
    gap = 1 if size < 64 else 2
    narrowest = 2 if size < 40 else size // 12
    for columns in (5, 4, 3):
        key_w = (right - left - (columns - 1) * gap) // columns
        if key_w >= narrowest:
            break
    key_h = 2 if size < 32 else 3 if size < 48 else 4
    top = bezel[3] + gap + (1 if size >= 32 else 0)
    bottom = body[3] - margin
    rows = min(8, (bottom - top + gap) // (key_h + gap))
    lower_rows = min(4, max(2, rows // 2))
    used_w = columns * key_w + (columns - 1) * gap
    start_x = left + (right - left - used_w) // 2
    start_y = top + (bottom - top - (rows * key_h + (rows - 1) * gap)) // 2
    for row in range(rows):
        lower_row = row - (rows - lower_rows) if row >= rows - lower_rows else None
        for column in range(columns):
            x = start_x + column * (key_w + gap)
            y = start_y + row * (key_h + gap)
            _key(image, (x, y, x + key_w, y + key_h), _key_style(lower_row, column, columns))
    return image


def image(size):
    """The icon at size x size, RGBA."""
    image = grid_icon.png_image(size) if size >= SMOOTH_FROM else _pixel_image(size)
    assert image.size == (size, size) and image.mode == "RGBA"
    assert image.getpixel((0, 0))[3] == 0 and image.getpixel((size - 1, size - 1))[3] == 0
    assert image.getpixel((size // 2, size // 2))[3] == 255
    return image


def png_bytes(picture):
    out = io.BytesIO()
    picture.save(out, "PNG", optimize=True)
    return out.getvalue()


def _dib(picture):
    """A 32-bit icon image: BGRA rows bottom-up, then the AND mask (set where fully clear)."""
    size = picture.size[0]
    pixels = picture.load()
    xor = bytearray()
    mask = bytearray()
    stride = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        bits = bytearray(stride)
        for x in range(size):
            r, g, b, a = pixels[x, y]
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def icon_file(pictures):
    """An .ico of the given {size: RGBA picture}, smallest first; 256 stored as PNG."""
    images = []
    for size in sorted(pictures):
        data = png_bytes(pictures[size]) if size >= 256 else _dib(pictures[size])
        images.append((size, data))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        side = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def maskable(size, background):
    """The icon in the middle of an opaque square, small enough that a launcher's round mask
    (the circle of 0.4 x the size about the middle) cuts nothing of the body."""
    # The body's corner lies (82, 122) units from the middle of the 256-unit drawing.
    half_diagonal = (82 ** 2 + 122 ** 2) ** 0.5 / grid_icon.SIZE
    side = int(0.4 * size / half_diagonal) // 2 * 2
    square = Image.new("RGBA", (size, size), background + (255,))
    inner = image(side)
    square.alpha_composite(inner, ((size - side) // 2, (size - side) // 2))
    return square
