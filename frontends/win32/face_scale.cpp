#include "frontends/win32/face_scale.h"

#include <algorithm>

#include "frontends/common/window_size.h"
#include "frontends/win32/gdi_canvas.h"
#include "frontends/win32/window_region.h"
#include "pictures/resource_ids.h"

namespace zantor {

unsigned systemDpi() {
    // Fixed for the process's life: the system changes it only at the next sign-in.
    static const unsigned dpi = [] {
        HDC screen = GetDC(nullptr);
        if (screen == nullptr) return kBaseDpi;
        const int logical = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return logical > 0 ? static_cast<unsigned>(logical) : kBaseDpi;
    }();
    return dpi;
}

namespace {
unsigned toldDpi = 0;  // by the last WM_DPICHANGED; 0 before any
}  // namespace

void monitorDpiChanged(unsigned dpi) {
    toldDpi = dpi;
}

unsigned windowDpi(HWND window) {
    if (toldDpi != 0) return toldDpi;
    // Looked up rather than imported: older systems do not have it, and the program must
    // still start there.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow != nullptr) {
        if (const UINT dpi = dpiForWindow(window); dpi != 0) return dpi;
    }
    return systemDpi();
}

void fitWindowToFace(HWND window, HINSTANCE module, int scale, const RECT* suggested, bool redraw) {
    const int width = kWindowWidth * scale;
    const int height = kWindowHeight * scale;
    RECT now{};
    GetWindowRect(window, &now);
    if (suggested != nullptr) {
        SetWindowPos(window, nullptr, suggested->left, suggested->top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (now.right - now.left != width || now.bottom - now.top != height) {
        SetWindowPos(window, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HRGN region = makeWindowRegion(module, IDB_FACE, scale)) {
        // The system owns the region once it has taken it, and only then.
        if (!SetWindowRgn(window, region, redraw ? TRUE : FALSE)) DeleteObject(region);
    }
}

void paintEnlarged(HDC dc, const ProgramCore& core, int scale, const RECT& area) {
    // The face pixels the area touches, whole, within the face.
    const Rect part{std::max(faceCoordinate(area.left, scale), 0),
                    std::max(faceCoordinate(area.top, scale), 0),
                    std::min(faceCoordinate(area.right + scale - 1, scale), kWindowWidth),
                    std::min(faceCoordinate(area.bottom + scale - 1, scale), kWindowHeight)};
    if (part.width() <= 0 || part.height() <= 0) return;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, kWindowWidth, kWindowHeight);
    if (memory != nullptr && picture != nullptr) {
        HGDIOBJ previous = SelectObject(memory, picture);
        {
            GdiCanvas canvas(memory);
            core.paint(canvas, part);
        }
        // COLORONCOLOR drops or repeats whole pixels, never blends them.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, part.left * scale, part.top * scale, part.width() * scale,
                   part.height() * scale, memory, part.left, part.top, part.width(), part.height(),
                   SRCCOPY);
        SelectObject(memory, previous);
    }
    if (picture != nullptr) DeleteObject(picture);
    if (memory != nullptr) DeleteDC(memory);
}

}  // namespace zantor
