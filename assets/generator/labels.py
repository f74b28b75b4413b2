"""Key labels and the small text renderer that draws them.

A label is plain text with two marks of our own: "^" raises the next character as an
exponent, and a combining macron (U+0304) or circumflex (U+0302) after a letter draws a bar
or a hat over it by hand, which stays crisp at 9 pixels where a font's mark would blur.
"""

from PIL import ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
MACRON = "\u0304"
HAT = "\u0302"


def font(name, size):
    return ImageFont.truetype(FONT_DIR + name, size)


# White label, orange label, purple label of every key code. Shift keys carry none.
KEY_LABELS = {
    35: ("N", "xP/YR", None), 36: ("I/YR", "NOM%", None), 37: ("PV", "EFF%", None),
    38: ("PMT", "P/YR", None), 39: ("FV", "AMORT", None),
    30: ("INPUT", None, None), 31: ("MU", None, None), 32: ("CST", "IRR/YR", None),
    33: ("PRC", "NPV", None), 34: ("MAR", "BEG/END", None),
    25: ("K", "SWAP", None), 26: ("%", "%CHG", None), 27: ("CFj", "Nj", None),
    28: ("\u03a3+", "\u03a3\u2212", None), 29: ("\u2190", "RND", None),
    20: ("+/\u2212", "E", None), 21: ("RCL", "STO", None), 22: ("\u2192M", "CL\u03a3", None),
    23: ("RM", "(", None), 24: ("M+", ")", None),
    15: (None, None, None), 16: ("7", "x\u0304,y\u0304", "\u03a3x^2"),
    17: ("8", "Sx,Sy", "\u03a3y^2"), 18: ("9", "\u03c3x,\u03c3y", "\u03a3xy"),
    19: ("\u00f7", "1/x", None),
    10: (None, None, None), 11: ("4", "x\u0302,r", "n"), 12: ("5", "y\u0302,m", "\u03a3x"),
    13: ("6", "x\u0304w", "\u03a3y"), 14: ("\u00d7", "y^x", None),
    5: ("C", "C ALL", None), 6: ("1", "e^x", None), 7: ("2", "LN", None), 8: ("3", "n!", None),
    9: ("\u2212", "\u221ax", None),
    0: ("ON", "OFF", None), 1: ("0", None, None), 2: ("\u2022", "./,", None), 3: ("=", "DISP", None),
    4: ("+", "x^2", None),
}


def _runs(text):
    """Split a label into (characters, raised, decoration) pieces."""
    pieces = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "^" and i + 1 < len(text):
            pieces.append((text[i + 1], True, None))
            i += 2
            continue
        decoration = None
        if i + 1 < len(text) and text[i + 1] in (MACRON, HAT):
            decoration = text[i + 1]
            pieces.append((ch, False, decoration))
            i += 2
            continue
        pieces.append((ch, False, None))
        i += 1
    return pieces


class LabelStyle:
    def __init__(self, face_font, raised_font=None, raise_by=0, spacing=0):
        self.font = face_font
        self.raised_font = raised_font or face_font
        self.raise_by = raise_by
        self.spacing = spacing

    def cap_height(self):
        left, top, right, bottom = self.font.getbbox("H", anchor="ls")
        return -top

    def descent(self, text):
        """Rows the label reaches below its baseline."""
        lowest = 0
        for ch, raised, _ in _runs(text):
            f = self.raised_font if raised else self.font
            bottom = f.getbbox(ch, anchor="ls")[3] - (self.raise_by if raised else 0)
            lowest = max(lowest, bottom)
        return lowest

    def width(self, text):
        total = 0.0
        for ch, raised, _ in _runs(text):
            f = self.raised_font if raised else self.font
            total += f.getlength(ch) + self.spacing
        return total - self.spacing if text else 0.0

    def box(self, x, baseline, text):
        """The inclusive box (x0, y0, x1, y1) of the pixels `draw` may touch."""
        x0 = y0 = 10 ** 6
        x1 = y1 = -10 ** 6
        pen = float(x)
        for ch, raised, decoration in _runs(text):
            f = self.raised_font if raised else self.font
            y = baseline - (self.raise_by if raised else 0)
            left, top, right, bottom = f.getbbox(ch, anchor="ls")
            gx = round(pen)
            x0, x1 = min(x0, gx + left), max(x1, gx + right - 1)
            y0, y1 = min(y0, y + top - (2 if decoration else 0)), max(y1, y + bottom - 1)
            pen += f.getlength(ch) + self.spacing
        return (x0, y0, x1, y1)

    def draw(self, draw, x, baseline, text, colour):
        """Draws `text` with its left end at x and its baseline at `baseline`."""
        pen = float(x)
        for ch, raised, decoration in _runs(text):
            f = self.raised_font if raised else self.font
            y = baseline - (self.raise_by if raised else 0)
            draw.text((round(pen), y), ch, font=f, fill=colour, anchor="ls")
            if decoration:
                left, top, right, bottom = f.getbbox(ch, anchor="ls")
                gx0, gx1 = round(pen) + left, round(pen) + right - 1
                mark_y = y + top - 2
                if decoration == MACRON:
                    draw.line([(gx0, mark_y), (gx1, mark_y)], fill=colour)
                else:
                    mid = (gx0 + gx1) // 2
                    draw.point([(mid - 1, mark_y + 1), (mid, mark_y), (mid + 1, mark_y + 1)],
                               fill=colour)
            pen += f.getlength(ch) + self.spacing

    def draw_centred(self, draw, centre_x, baseline, text, colour):
        self.draw(draw, centre_x - self.width(text) / 2.0, baseline, text, colour)
