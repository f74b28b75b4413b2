#pragma once
// A framebuffer the size of the window that renders exactly what the window shows, pixel for
// pixel, on a true-colour screen: what the unit tests look at and what screenshots are made of.
#include <array>
#include <cstdint>
#include <vector>

#include "frontends/common/window_size.h"
#include "pictures/canvas.h"

namespace zantor {

class SoftwareCanvas : public Canvas {
  public:
    // Pixels are 0x00RRGGBB, every one `background` until something is drawn.
    explicit SoftwareCanvas(int32_t width = kWindowWidth, int32_t height = kWindowHeight,
                            uint32_t background = 0x000000);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The pixel at (x, y), or 0 outside the framebuffer.
    uint32_t pixel(int32_t x, int32_t y) const;
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    void fill(uint32_t rgb);

    // The section is read straight from the bitmap's bytes (which outlive endCopies), so
    // nothing is allocated while painting. False for anything but an uncompressed 8-bit
    // picture with a 40-byte or longer header.
    bool beginCopies(const BitmapCopy& bitmap) override;
    // Only the plain copy (kSrcCopy) is drawn. Writes outside the framebuffer are clipped;
    // source pixels outside the section leave the window's pixel as it was.
    void copyRect(const Rect& dest, Point source, uint32_t rasterOp) override;
    void endCopies() override;
    void setPixelBlack(int32_t x, int32_t y) override;

  private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t> pixels_;

    // The open section: a view of the bitmap's pixel rows and its colours as RGB.
    const uint8_t* sectionRows_ = nullptr;
    size_t sectionBytes_ = 0;  // pixel bytes present in the copy; the rest read as index 0
    int32_t sectionWidth_ = 0;
    int32_t sectionHeight_ = 0;
    bool sectionBottomUp_ = true;
    size_t sectionStride_ = 0;
    std::array<uint32_t, 256> sectionColors_{};
};

}  // namespace zantor
