#pragma once
// The three palette messages' answers, as steps on a device that may or may not be
// palette-based. Portable, so a palette device can be imitated where Windows is absent;
// palette_messages.cpp supplies the window's real device context.
namespace zantor {

class PaletteDevice {
  public:
    virtual ~PaletteDevice() = default;
    // Takes and gives back the window's device context.
    virtual void acquire() = 0;
    virtual void release() = 0;
    // RASTERCAPS has RC_PALETTE: colours go through a system palette.
    virtual bool paletteBased() = 0;
    // Selects the face's palette; true when a previous palette came back.
    virtual bool selectPalette(bool background) = 0;
    // Realises the selected palette; the number of system entries that changed.
    virtual unsigned realizePalette() = 0;
    // Selects the previous palette back.
    virtual void restorePalette(bool background) = 0;
    // Invalidates the whole window without erasing.
    virtual void invalidate() = 0;
};

namespace detail {
// Realise as the foreground palette; repaint when the system palette moved.
inline unsigned realizeForeground(PaletteDevice& device) {
    unsigned changed = 0;
    device.acquire();
    if (device.paletteBased() && device.selectPalette(false)) {
        changed = device.realizePalette();
        if (changed != 0) device.invalidate();
        device.restorePalette(false);
    }
    device.release();
    return changed;
}
}  // namespace detail

// WM_QUERYNEWPALETTE: the number of entries that changed, 0 without a palette.
inline int answerQueryNewPalette(PaletteDevice& device, bool hasPalette) {
    if (!hasPalette) return 0;
    return static_cast<int>(detail::realizeForeground(device));
}

// WM_PALETTECHANGED from another window: realise again. False when there is no palette.
inline bool answerPaletteChanged(PaletteDevice& device, bool hasPalette) {
    if (!hasPalette) return false;
    detail::realizeForeground(device);
    return true;
}

// WM_ACTIVATE (being activated): realise as a background palette, without repainting.
inline bool answerActivate(PaletteDevice& device, bool hasPalette) {
    device.acquire();
    if (device.paletteBased() && hasPalette && device.selectPalette(true)) {
        device.realizePalette();
        device.restorePalette(true);
    }
    device.release();
    return true;
}

}  // namespace zantor
