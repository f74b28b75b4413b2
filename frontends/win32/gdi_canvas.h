#pragma once
// The Canvas of a window's device context: DIB sections, BitBlt, SetPixel and logical
// palettes.
#include <windows.h>

#include "pictures/canvas.h"

namespace zantor {

// The GDI palette of a portable Palette, created on first use and kept in its `native`
// slot until the Palette is reset. Null when the palette is empty or cannot be created.
HPALETTE nativePalette(const Palette& palette);

class GdiCanvas : public Canvas {
  public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}
    ~GdiCanvas() override { endCopies(); }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    bool selectPalette(const Palette& palette, bool background) override;
    unsigned realizePalette() override;
    void restorePalette(bool background) override;

    bool beginCopies(const BitmapCopy& bitmap) override;
    void copyRect(const Rect& dest, Point source, uint32_t rasterOp) override;
    void endCopies() override;

    void setPixelBlack(int32_t x, int32_t y) override;

  private:
    HDC dc_;
    HPALETTE previousPalette_ = nullptr;
    HDC memoryDc_ = nullptr;
    HBITMAP section_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
};

}  // namespace zantor
