#pragma once
// Where a paint drew over the face, as a few boxes: run the machine's paint through
// DrawnBounds with an empty face rectangle and it records the display and the held key, which
// lie far apart, as separate boxes, so that repainting them touches little else.
#include <algorithm>
#include <array>
#include <cstdint>

#include "frontends/common/window_size.h"
#include "pictures/canvas.h"

namespace zantor {

// Up to four boxes covering every rectangle added, cut to the window. A rectangle joins a box
// it touches or nearly touches; with no box free, it joins the one that grows least.
class Boxes {
  public:
    static constexpr int kMax = 4;

    void add(const Rect& drawn);
    void add(const Boxes& other) {
        for (int i = 0; i < other.count_; ++i) add(other.boxes_[static_cast<size_t>(i)]);
    }
    int count() const { return count_; }
    const Rect& operator[](int i) const { return boxes_[static_cast<size_t>(i)]; }

  private:
    std::array<Rect, kMax> boxes_{};
    int count_ = 0;
};

class DrawnBounds : public Canvas {
  public:
    bool beginCopies(const BitmapCopy&) override { return true; }
    void copyRect(const Rect& dest, Point, uint32_t) override { boxes_.add(dest); }
    void endCopies() override {}
    void setPixelBlack(int32_t x, int32_t y) override {
        if (x < kWindowWidth && y < kWindowHeight) boxes_.add(Rect{x, y, x + 1, y + 1});
    }

    const Boxes& boxes() const { return boxes_; }

  private:
    Boxes boxes_;
};

}  // namespace zantor
