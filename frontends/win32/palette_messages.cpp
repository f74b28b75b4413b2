/*
 * Carries the window's palette messages to the portable steps of palette_answers.h. Each handler
 * builds a WindowPaletteDevice for one message, and the answer function drives it: acquire, test,
 * select, realise, restore, release. The device context and the previous palette are kept between
 * those calls, so their order matters.
 */
#include "frontends/win32/palette_messages.h"

#include "frontends/win32/gdi_canvas.h"
#include "frontends/win32/palette_answers.h"

namespace zantor {
namespace {

// The window's own device context, as the palette answers' device.
class WindowPaletteDevice : public PaletteDevice {
  public:
    WindowPaletteDevice(HWND window, const Palette& palette) : window_(window), palette_(palette) {}

    void acquire() override { dc_ = GetDC(window_); }
    void release() override {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
        dc_ = nullptr;
    }
    // When GetDC fails this answers false, so the select and realise steps are skipped.
    bool paletteBased() override {
        return dc_ != nullptr && (GetDeviceCaps(dc_, RASTERCAPS) & RC_PALETTE) != 0;
    }
    bool selectPalette(bool background) override {
        HPALETTE handle = nativePalette(palette_);
        if (handle == nullptr) return false;
        previous_ = SelectPalette(dc_, handle, background ? TRUE : FALSE);
        return previous_ != nullptr;
    }
    unsigned realizePalette() override {
        UINT changed = RealizePalette(dc_);
        // GDI_ERROR is 0xFFFFFFFF; passed on, it would count as a change, cause a repaint and make
        // onQueryNewPalette return -1.
        return changed == GDI_ERROR ? 0 : changed;
    }
    // Clearing previous_ makes a second call do nothing.
    void restorePalette(bool background) override {
        if (previous_ != nullptr) SelectPalette(dc_, previous_, background ? TRUE : FALSE);
        previous_ = nullptr;
    }
    void invalidate() override { InvalidateRect(window_, nullptr, FALSE); }

  private:
    HWND window_;
    // Held by reference, so the calculator's palette must outlive the device, which lasts for one
    // handler call.
    const Palette& palette_;
    HDC dc_ = nullptr;
    HPALETTE previous_ = nullptr;
};

// A palette that GDI cannot create counts as none.
bool hasPalette(const Calculator& calculator) {
    return nativePalette(calculator.palette) != nullptr;
}

}  // namespace

int onQueryNewPalette(const Calculator& calculator, HWND window) {
    WindowPaletteDevice device(window, calculator.palette);
    return answerQueryNewPalette(device, hasPalette(calculator));
}

bool onPaletteChanged(const Calculator& calculator, HWND window) {
    WindowPaletteDevice device(window, calculator.palette);
    return answerPaletteChanged(device, hasPalette(calculator));
}

bool onActivate(const Calculator& calculator, HWND window, WPARAM activation) {
    (void)activation;  // any kind of activation is treated alike
    WindowPaletteDevice device(window, calculator.palette);
    return answerActivate(device, hasPalette(calculator));
}

}  // namespace zantor
