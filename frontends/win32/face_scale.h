#pragma once
// The face at high DPI. The program is per-monitor DPI aware (its manifest says so), so the
// system never stretches it: from 192 DPI on it draws every face pixel as a square of the
// largest whole number of device pixels the DPI holds (2 at 192, 3 at 288), which keeps the
// picture as sharp as at its own size. Below 192 DPI the face keeps its own size, pixel for
// pixel. Pointer positions are divided back into face pixels before the engine sees them.
#include <windows.h>

#include "frontends/common/program_core.h"

namespace zantor {

constexpr unsigned kBaseDpi = 96;

// Device pixels per face pixel at a DPI: 1 below 192.
constexpr int faceScaleForDpi(unsigned dpi) {
    const unsigned whole = dpi / kBaseDpi;
    return whole > 1 ? static_cast<int>(whole) : 1;
}

// A window coordinate as a face coordinate, rounded down (a pointer left of or above the
// window stays outside the face).
constexpr int faceCoordinate(int windowCoordinate, int scale) {
    const int q = windowCoordinate / scale;
    return (windowCoordinate % scale != 0 && windowCoordinate < 0) ? q - 1 : q;
}

static_assert(faceScaleForDpi(96) == 1 && faceScaleForDpi(144) == 1 && faceScaleForDpi(191) == 1);
static_assert(faceScaleForDpi(192) == 2 && faceScaleForDpi(287) == 2 && faceScaleForDpi(288) == 3);
static_assert(faceCoordinate(-1, 2) == -1 && faceCoordinate(-2, 2) == -1 &&
              faceCoordinate(3, 2) == 1);

// The DPI the system opens windows with.
unsigned systemDpi();
// The window's DPI: its monitor's, as the system last told it (WM_DPICHANGED), or as it tells
// per window (10 1607 on), else the system's. The program's windows all lie on the monitor of
// its main window.
unsigned windowDpi(HWND window);
// WM_DPICHANGED: the main window's monitor now has this DPI.
void monitorDpiChanged(unsigned dpi);

// Gives the window the face's size at `scale` and its shape cut from the face picture of
// `module`. With `suggested` (a WM_DPICHANGED rectangle) the window moves to its top-left
// corner; without, it stays where it is. `redraw` repaints what the new shape uncovers.
void fitWindowToFace(HWND window, HINSTANCE module, int scale, const RECT* suggested, bool redraw);

// Paints the part of the face enlarged by `scale` (2 or more) that lies in `area` (window
// pixels): drawn at its own size off screen, then every pixel repeated scale × scale times.
void paintEnlarged(HDC dc, const ProgramCore& core, int scale, const RECT& area);

}  // namespace zantor
