#pragma once
// The window's Canvas: pictures drawn with cairo onto the widget's surface. A bitmap's 8-bit
// pixels become a true-colour cairo surface once, the first time it is drawn, and that surface
// is reused for every later paint, so painting allocates nothing after the first frame.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/canvas.h"

namespace zantor::gtk {

// The converted pictures, kept for as long as the bitmaps they were made from live.
class SurfaceCache {
  public:
    SurfaceCache() = default;
    SurfaceCache(const SurfaceCache&) = delete;
    SurfaceCache& operator=(const SurfaceCache&) = delete;
    ~SurfaceCache() { clear(); }

    // The surface for `bitmap`, made on first use; none when it is not an 8-bit picture.
    cairo_surface_t* surfaceFor(const BitmapCopy& bitmap);
    // Drops every surface: call before the bitmaps themselves go away.
    void clear();

  private:
    struct Entry {
        const uint8_t* bytes;
        size_t size;
        cairo_surface_t* surface;
    };
    std::vector<Entry> entries_;
};

// Draws on `cr` in the window's logical pixels; a scaled context (HiDPI) enlarges every pixel
// into a crisp block instead of blurring it.
class CairoCanvas : public Canvas {
  public:
    CairoCanvas(cairo_t* cr, SurfaceCache& cache);
    ~CairoCanvas() override;

    bool beginCopies(const BitmapCopy& bitmap) override;
    // Only the part of `dest` whose source lies inside the picture is drawn; the rest keeps
    // the window's pixels, as it does in the software framebuffer.
    void copyRect(const Rect& dest, Point source, uint32_t rasterOp) override;
    void endCopies() override;
    void setPixelBlack(int32_t x, int32_t y) override;

  private:
    // Black pixels are gathered into one path and filled before the next copy, so a display
    // of many segments costs one fill.
    void flushBlackPixels();

    cairo_t* cr_;
    SurfaceCache& cache_;
    cairo_surface_t* section_ = nullptr;
    bool blackPending_ = false;
};

}  // namespace zantor::gtk
