#pragma once
// Where pictures are drawn: a window (GDI, cairo) or the software framebuffer.
#include <cstdint>

#include "pictures/bitmap_copy.h"
#include "pictures/geometry.h"

namespace zantor {

constexpr uint32_t kSrcCopy = 0xCC0020;

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Selects `palette` (foreground unless `background`); true when a previous palette came
    // back, which the caller then realises and later restores. Canvases without palettes
    // return false.
    virtual bool selectPalette(const Palette& palette, bool background) {
        (void)palette;
        (void)background;
        return false;
    }
    // Realises the selected palette; the number of entries that changed.
    virtual unsigned realizePalette() { return 0; }
    // Puts back the palette that was selected before the last successful selectPalette.
    virtual void restorePalette(bool background) { (void)background; }

    // Makes a temporary section from `bitmap` that the copies below read from. False when it
    // cannot be made; the caller then draws nothing of it but still calls endCopies. The
    // pixel rows start after the header and colour table (biSize + colorTableSize); a copy
    // shorter than its rows leaves the rest of the section zero, and no more bytes are copied
    // in than the section holds, whatever the copy's size says.
    virtual bool beginCopies(const BitmapCopy& bitmap) = 0;
    // Copies dest's size from the section, starting at `source`, to dest's top-left.
    virtual void copyRect(const Rect& dest, Point source, uint32_t rasterOp) = 0;
    virtual void endCopies() = 0;

    // Sets one window pixel to black.
    virtual void setPixelBlack(int32_t x, int32_t y) = 0;
};

// Draws dest's area of `copy` from `source`, with `palette` selected around it; nothing when
// there is no copy. Returns 0.
int blitBitmap(Canvas& canvas, const Rect& dest, const BitmapCopy* copy, Point source,
               const Palette* palette, uint32_t rasterOp);

}  // namespace zantor
