/*
 * Shows a small popup that names the PC keys of the key under the resting pointer. A move asks the
 * system for a hover message, the hover asks the core for a tip at that place, and show() converts
 * the text, sizes the window to it and places it below the pointer. The window is made for the
 * first tip, then hidden and reused. Its text hangs on its user data, where tipProc finds it to
 * paint, and shown_ holds the key whose tip is up, or -1.
 */
#include "frontends/win32/key_tip.h"

#include <new>

#include "frontends/win32/face_scale.h"

namespace zantor {
namespace {

constexpr const char* kTipClass = "PCZantorKeyTip";
constexpr int kMargin = 4;
constexpr int kBelowPointer = 20;
// A text that needs more units makes the conversion in show() return 0, and show() then leaves
// before it places the window.
constexpr int kMaxTipUnits = 512;

// The tip's text in UTF-16, kept with its window.
struct TipText {
    WCHAR units[kMaxTipUnits] = {};
    // Units in use. The text has no terminator of its own, so each drawing call is given this
    // count.
    int size = 0;
};

// Lengths of the tip in pixels at 96 DPI, grown with the DPI like its font.
int atDpi(int length, unsigned dpi) {
    // MulDiv rounds to the nearest pixel: a margin of 4 becomes 5 at 120 DPI and 6 at 144.
    return MulDiv(length, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

// The system's GUI font, which is made for the system's DPI; on a monitor of another DPI the
// same font at that monitor's size, made once per DPI.
HFONT tipFont(unsigned dpi) {
    auto* stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const unsigned system = systemDpi();
    if (dpi == system) return stock;
    static HFONT made = nullptr;
    static unsigned madeFor = 0;
    if (made != nullptr && madeFor == dpi) return made;
    LOGFONTA font{};
    if (GetObjectA(stock, sizeof(font), &font) != sizeof(font)) return stock;
    // The sign of lfHeight survives the scaling: -12 on a 96 DPI system becomes -18 for a 144 DPI
    // monitor.
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(system));
    HFONT created = CreateFontIndirectA(&font);
    if (created == nullptr) return stock;
    // The old font goes only once its successor exists, so a failed creation leaves the cached one
    // usable. Both users select the font out of their context before they return, so it is free to
    // delete here.
    if (made != nullptr) DeleteObject(made);
    made = created;
    madeFor = dpi;
    return made;
}

LRESULT CALLBACK tipProc(HWND tip, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until makeTip() has stored the text, so the messages sent during creation must do
    // without it.
    auto* text = reinterpret_cast<TipText*>(GetWindowLongPtrA(tip, GWLP_USERDATA));
    switch (message) {
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // clicks go to the face beneath
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(tip, &paint);
            RECT area;
            GetClientRect(tip, &area);
            FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
            if (text != nullptr && dc != nullptr) {
                const unsigned dpi = windowDpi(tip);
                HGDIOBJ old = SelectObject(dc, tipFont(dpi));
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
                // Takes off the margin that show() added on each side, so the text gets the area
                // it was measured for.
                InflateRect(&area, -atDpi(kMargin, dpi), -atDpi(kMargin, dpi));
                DrawTextW(dc, text->units, text->size, &area, DT_LEFT | DT_NOPREFIX);
                SelectObject(dc, old);
            }
            EndPaint(tip, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            // The window owns its text, and this is the last message it receives.
            delete text;
            SetWindowLongPtrA(tip, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcA(tip, message, wParam, lParam);
}

HWND makeTip(HWND owner) {
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSEXA tipClass{};
        tipClass.cbSize = sizeof(tipClass);
        tipClass.style = CS_SAVEBITS;
        tipClass.lpfnWndProc = tipProc;
        tipClass.hInstance = instance;
        tipClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        tipClass.lpszClassName = kTipClass;
        registered = RegisterClassExA(&tipClass) != 0;
        if (!registered) return nullptr;
    }
    HWND tip = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kTipClass, "",
                               WS_POPUP | WS_BORDER, 0, 0, 1, 1, owner, nullptr, instance, nullptr);
    if (tip == nullptr) return nullptr;
    auto* text = new (std::nothrow) TipText;
    if (text == nullptr) {
        // The user data is still null here, so WM_NCDESTROY has nothing to delete.
        DestroyWindow(tip);
        return nullptr;
    }
    SetWindowLongPtrA(tip, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(text));
    return tip;
}

}  // namespace

void KeyTip::mouseMoved(HWND window, ProgramCore& core, int x, int y) {
    core.pointerMoved(x, y);
    if (shown_ >= 0) {
        const auto tip = core.keyTipAt(x, y);
        if (!tip || tip->code != shown_) pause();
    }
    // A hover request is spent once its message has come, so every move asks again.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, HOVER_DEFAULT};
    TrackMouseEvent(&track);
}

void KeyTip::hovered(HWND window, const ProgramCore& core, int x, int y) {
    const auto tip = core.keyTipAt(x, y);
    if (tip && tip->code != shown_) show(window, *tip);
}

void KeyTip::pause() {
    // show() sets shown_ as its last step, so a code of 0 or more means that tip_ exists.
    if (shown_ >= 0) ShowWindow(tip_, SW_HIDE);
    shown_ = -1;
}

void KeyTip::destroy() {
    if (tip_ != nullptr) DestroyWindow(tip_);
    tip_ = nullptr;
    shown_ = -1;
}

void KeyTip::show(HWND window, const KeyTipText& tip) {
    if (tip_ == nullptr) tip_ = makeTip(window);
    auto* text = tip_ != nullptr
                     ? reinterpret_cast<TipText*>(GetWindowLongPtrA(tip_, GWLP_USERDATA))
                     : nullptr;
    if (text == nullptr) return;
    text->size = MultiByteToWideChar(CP_UTF8, 0, tip.text.data(), static_cast<int>(tip.text.size()),
                                     text->units, kMaxTipUnits);
    if (text->size <= 0) return;

    RECT size{0, 0, 0, 0};
    const unsigned dpi = windowDpi(window);
    const int margin = atDpi(kMargin, dpi);
    HDC dc = GetDC(tip_);
    if (dc == nullptr) return;
    // The same font and break rules as in tipProc; a difference would cut the painted text or
    // leave a gap.
    HGDIOBJ old = SelectObject(dc, tipFont(dpi));
    DrawTextW(dc, text->units, text->size, &size, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(tip_, dc);
    RECT frame{0, 0, size.right + 2 * margin, size.bottom + 2 * margin};
    // Grows the client area by the border, which moves left and top below zero; the size is
    // therefore taken as differences.
    AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);

    POINT at{};
    GetCursorPos(&at);
    SetWindowPos(tip_, HWND_TOPMOST, at.x, at.y + atDpi(kBelowPointer, dpi),
                 frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(tip_, nullptr, TRUE);
    shown_ = tip.code;
}

}  // namespace zantor
