#!/usr/bin/python3
"""Makes every picture the program shows and checks each against the exact form the
program relies on. Run from anywhere: /usr/bin/python3 assets/generator/make_assets.py
[--preview DIR] writes assets/*.bmp, assets/zantor.ico and the large icons assets/pc-zantor.svg and
assets/pc-zantor-256.png (and PNG previews into DIR).
"""

import argparse
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import app_icon  # noqa: E402
import bmp8  # noqa: E402
import display_bitmaps  # noqa: E402
import face  # noqa: E402
import grid_icon  # noqa: E402
import icon  # noqa: E402
import outline  # noqa: E402
import palette as pal  # noqa: E402

ASSETS = os.path.dirname(HERE)


def region_runs(rows, magenta_index):
    """Per row, the inclusive x runs of pixels that are not the key colour."""
    result = []
    for row in rows:
        runs, start = [], None
        for x, index in enumerate(row):
            if index != magenta_index and start is None:
                start = x
            elif index == magenta_index and start is not None:
                runs.append((start, x - 1))
                start = None
        if start is not None:
            runs.append((start, len(row) - 1))
        result.append(runs)
    return result


def check_face(palette, rows):
    assert len(rows) == outline.HEIGHT and len(rows[0]) == outline.WIDTH
    assert rows[0][0] == pal.MAGENTA_INDEX
    assert palette[pal.MAGENTA_INDEX] == pal.MAGENTA and palette.count(pal.MAGENTA) == 1
    runs = region_runs(rows, pal.MAGENTA_INDEX)
    assert runs[0] == [(142, 168)], runs[0]
    assert runs[1] == [(114, 203), (300, 302), (311, 313)], runs[1]
    assert runs[5] == [(71, 247), (303, 310)], runs[5]
    assert runs[14] == [(19, 299)], runs[14]
    for y in range(14, outline.HEIGHT):
        assert len(runs[y]) <= 1 and all(b < 300 or y >= 14 for _, b in runs[y])
    close = palette.index(outline.CLOSE_COLOUR)
    for y, row in enumerate(rows):
        for x, index in enumerate(row):
            in_box = 300 <= x <= 313 and 0 <= y <= 13
            if in_box:
                assert index in (close, pal.MAGENTA_INDEX), (x, y)
            else:
                assert palette[index] != outline.CLOSE_COLOUR, (x, y)
    for x0, y0, x1, y1 in face.DISPLAY_DRAW_AREAS:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                assert palette[rows[y][x]] == pal.LCD_GREY, (x, y)


def check_display(resource_id, rows, palette):
    w, h = display_bitmaps.EXPECTED_SIZES[resource_id]
    assert len(rows) == h and len(rows[0]) == w, resource_id
    assert {palette[i] for row in rows for i in row} <= {pal.LCD_GREY, pal.BLACK}
    if resource_id == 146:
        for y in (30, 31):
            assert all(palette[i] == pal.LCD_GREY for i in rows[y])


def write_bitmap(name, palette, rows):
    path = os.path.join(ASSETS, name)
    data = bmp8.write(path, len(rows[0]), len(rows), palette, rows)
    width, height, back_palette, back_rows = bmp8.decode(data)
    assert (back_palette, back_rows) == (palette, rows), name
    return path


def preview(directory, name, palette, rows, zoom=1):
    from PIL import Image
    h, w = len(rows), len(rows[0])
    img = Image.new("RGB", (w, h))
    img.putdata([palette[i] for row in rows for i in row])
    if zoom != 1:
        img = img.resize((w * zoom, h * zoom), Image.NEAREST)
    img.save(os.path.join(directory, name.replace(".bmp", ".png")))


# The application's icon beyond 256 pixels: the desktop's icon theme, the page's icons (its
# tab, its manifest's and the launcher's maskable one) and the exe's icon group.
THEME_SIZES = (16, 32, 48, 64, 128)
PAGE_SIZES = (192, 512)
MASKABLE_SIZE = 512
PAGE_BACKGROUND = (0x3A, 0x40, 0x48)


def write_app_icons(large, preview_dir):
    folder = os.path.join(ASSETS, "icons")
    os.makedirs(folder, exist_ok=True)
    pictures = {size: app_icon.image(size) for size in set(THEME_SIZES + PAGE_SIZES +
                                                            app_icon.GROUP_SIZES)}
    # The 256-pixel picture is the one drawing the SVG comes from, as assets/ holds it.
    assert pictures[256].tobytes() == large.tobytes()
    for size in THEME_SIZES + PAGE_SIZES:
        pictures[size].save(os.path.join(folder, f"pc-zantor-{size}.png"), optimize=True)
    square = app_icon.maskable(MASKABLE_SIZE, PAGE_BACKGROUND)
    assert all(square.getpixel(p)[3] == 255 for p in ((0, 0), (MASKABLE_SIZE - 1, MASKABLE_SIZE - 1)))
    square.save(os.path.join(folder, f"pc-zantor-maskable-{MASKABLE_SIZE}.png"), optimize=True)
    group = app_icon.icon_file({size: pictures[size] for size in app_icon.GROUP_SIZES})
    with open(os.path.join(ASSETS, "pc-zantor.ico"), "wb") as f:
        f.write(group)
    if preview_dir:
        for size, picture in sorted(pictures.items()):
            zoom = max(1, 256 // size)
            picture.resize((size * zoom, size * zoom), 0).save(
                os.path.join(preview_dir, f"icon-{size}.png"))
    print("icon group", hashlib.sha256(group).hexdigest()[:16])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--preview", help="also write PNG previews into this folder")
    args = parser.parse_args()

    rgb = face.face_rgb()
    palette, face_rows = pal.quantize_face(rgb, outline.CLOSE_COLOUR, outline.in_close_mark)
    check_face(palette, face_rows)
    write_bitmap("face.bmp", palette, face_rows)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        preview(args.preview, "face.bmp", palette, face_rows)

    for resource_id, (name, lit) in sorted(display_bitmaps.all_display_pictures().items()):
        rows = pal.two_colour_rows(lit)
        check_display(resource_id, rows, palette)
        write_bitmap(name, palette, rows)
        if args.preview:
            preview(args.preview, name, palette, rows, zoom=4)

    with open(os.path.join(ASSETS, "zantor.ico"), "wb") as f:
        f.write(icon.icon_file())
    with open(os.path.join(ASSETS, "pc-zantor.svg"), "w", encoding="utf-8") as f:
        f.write(grid_icon.svg())
    large = grid_icon.png_image()
    assert large.size == (256, 256) and large.mode == "RGBA"
    large.save(os.path.join(ASSETS, "pc-zantor-256.png"), optimize=True)
    write_app_icons(large, args.preview)

    with open(os.path.join(ASSETS, "licence.txt"), "rb") as f:
        text = f.read()
    assert all(b < 128 for b in text), "the licence is ASCII"
    assert b"\r\n" in text and text.replace(b"\r\n", b"").find(b"\n") < 0
    assert text.replace(b"\r\n", b"").find(b"\r") < 0
    print("assets written and checked")


if __name__ == "__main__":
    main()
