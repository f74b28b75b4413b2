#pragma once
// A canvas that draws nothing and only records where drawing went: run the machine's paint
// through it with an empty face rectangle, and it gives the bounds of everything painted over
// the face (the display, the held key).
#include <algorithm>
#include <cstdint>

#include "frontends/common/window_size.h"
#include "pictures/canvas.h"

namespace zantor::web {

class DrawnBounds : public Canvas {
  public:
    bool beginCopies(const BitmapCopy&) override { return true; }
    void copyRect(const Rect& dest, Point, uint32_t) override { add(dest); }
    void endCopies() override {}
    void setPixelBlack(int32_t x, int32_t y) override {
        if (x < kWindowWidth && y < kWindowHeight) add(Rect{x, y, x + 1, y + 1});
    }

    // The union of every rectangle drawn, cut to the window; empty (all zero) when none was.
    const Rect& bounds() const { return bounds_; }

  private:
    void add(const Rect& drawn) {
        const Rect r{std::max<int32_t>(drawn.left, 0), std::max<int32_t>(drawn.top, 0),
                     std::min(drawn.right, kWindowWidth), std::min(drawn.bottom, kWindowHeight)};
        if (r.left >= r.right || r.top >= r.bottom) return;
        if (bounds_.left >= bounds_.right) {
            bounds_ = r;
            return;
        }
        bounds_ = Rect{std::min(bounds_.left, r.left), std::min(bounds_.top, r.top),
                       std::max(bounds_.right, r.right), std::max(bounds_.bottom, r.bottom)};
    }

    Rect bounds_{};
};

}  // namespace zantor::web
