/*
 * Turns a bitmap into a window region by scanning it row by row: makeWindowRegion finds the runs
 * of pixels that differ from the key colour, and addRun joins each to the region as a scaled
 * rectangle.
 */
#include "frontends/win32/window_region.h"

namespace zantor {
namespace {

// x1 is one past the run's last pixel: x0 3, x1 7, y 2 at scale 2 gives the rectangle (6, 4) to
// (14, 6).
void addRun(HRGN region, int x0, int x1, int y, int scale) {
    HRGN run = CreateRectRgn(x0 * scale, y * scale, x1 * scale, (y + 1) * scale);
    if (run == nullptr) return;
    CombineRgn(region, region, run, RGN_OR);
    DeleteObject(run);
}

}  // namespace

HRGN makeWindowRegion(HINSTANCE module, int id, int scale) {
    auto* bitmap = static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                                   LR_CREATEDIBSECTION | LR_SHARED));
    if (bitmap == nullptr) return nullptr;
    BITMAP size{};
    GetObjectA(bitmap, sizeof(size), &size);
    HDC memory = CreateCompatibleDC(nullptr);
    if (memory == nullptr) {
        DeleteObject(bitmap);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);

    // Colours are compared as RGB: the key colour is whatever pixel (0, 0) shows.
    const COLORREF key = GetPixel(memory, 0, 0);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; region != nullptr && y < size.bmHeight; ++y) {
        int runStart = -1;
        for (int x = 0; x < size.bmWidth; ++x) {
            const bool body = GetPixel(memory, x, y) != key;
            if (body && runStart < 0) runStart = x;
            if (!body && runStart >= 0) {
                addRun(region, runStart, x, y, scale);
                runStart = -1;
            }
        }
        // A run that touches the right edge meets no key pixel to close it, so it is closed here.
        if (runStart >= 0) addRun(region, runStart, size.bmWidth, y, scale);
    }

    // GDI does not delete a bitmap still selected into a device context.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return region;
}

}  // namespace zantor
