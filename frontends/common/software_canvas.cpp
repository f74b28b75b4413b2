/*
 * Draws 8-bit bitmaps into an in-memory array of RGB pixels. beginCopies opens a bitmap as the
 * section, copyRect maps its colour indices through the section's palette into the framebuffer,
 * and endCopies closes it. Filling and single-pixel access work on the framebuffer alone and need
 * no open section.
 */
#include "frontends/common/software_canvas.h"

#include <algorithm>

#include "pictures/dib_view.h"

namespace zantor {
namespace {

// Sides are kept within the same bound as bitmaps, so width × height cannot overflow.
int32_t clampSide(int32_t side) {
    return std::clamp(side, int32_t{0}, kMaxDibSide);
}

}  // namespace

// The pixel array is sized from the clamped members, which are declared before it and so are set
// first. A negative side becomes 0 and gives an empty array.
SoftwareCanvas::SoftwareCanvas(int32_t width, int32_t height, uint32_t background)
    : width_(clampSide(width)),
      height_(clampSide(height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

uint32_t SoftwareCanvas::pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void SoftwareCanvas::fill(uint32_t rgb) {
    std::fill(pixels_.begin(), pixels_.end(), rgb);
}

bool SoftwareCanvas::beginCopies(const BitmapCopy& bitmap) {
    DibView view;
    if (!openDib(bitmap, view)) {
        // Drops a section opened earlier, so copies after a failed open draw nothing instead of
        // the previous bitmap.
        endCopies();
        return false;
    }
    sectionRows_ = view.rows;
    sectionBytes_ = view.bytesPresent;
    sectionWidth_ = view.width;
    sectionHeight_ = view.height;
    sectionBottomUp_ = view.bottomUp;
    sectionStride_ = view.stride;
    sectionColors_ = view.colors;
    return true;
}

void SoftwareCanvas::copyRect(const Rect& dest, Point source, uint32_t rasterOp) {
    if (sectionRows_ == nullptr || rasterOp != kSrcCopy) return;
    // Work in 64 bits: the rectangle and the source point may be anywhere in int32 range.
    const int64_t w = int64_t{dest.right} - dest.left;
    const int64_t h = int64_t{dest.bottom} - dest.top;
    if (w <= 0 || h <= 0) return;
    // Visible part: inside the framebuffer and, read back to the source, inside the section.
    const int64_t dx = int64_t{source.x} - dest.left;
    const int64_t dy = int64_t{source.y} - dest.top;
    // With dest.left 10 and source.x -3, dx is -13 and x0 becomes 13, which reads section column
    // 0; columns 10 to 12 are left alone.
    const int64_t x0 = std::max({int64_t{dest.left}, int64_t{0}, -dx});
    const int64_t y0 = std::max({int64_t{dest.top}, int64_t{0}, -dy});
    const int64_t x1 = std::min({int64_t{dest.left} + w, int64_t{width_}, sectionWidth_ - dx});
    const int64_t y1 = std::min({int64_t{dest.top} + h, int64_t{height_}, sectionHeight_ - dy});
    if (x0 >= x1 || y0 >= y1) return;
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t sy = y + dy;
        // A bottom-up section stores its last row first: with height 10, section row 0 is at
        // stored row 9. The stride, not the width, separates rows.
        const size_t row =
            static_cast<size_t>(sectionBottomUp_ ? sectionHeight_ - 1 - sy : sy) * sectionStride_;
        uint32_t* out = &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
        const size_t first = row + static_cast<size_t>(x0 + dx);
        const size_t count = static_cast<size_t>(x1 - x0);
        if (first + count <= sectionBytes_) {
            // The whole run is present: no per-pixel bounds test.
            const uint8_t* in = sectionRows_ + first;
            for (size_t i = 0; i < count; ++i) out[x0 + int64_t(i)] = sectionColors_[in[i]];
        } else {
            for (size_t i = 0; i < count; ++i) {
                // A bitmap cut short still paints: pixels past the bytes present take colour 0 of
                // the palette.
                const size_t offset = first + i;
                out[x0 + int64_t(i)] =
                    sectionColors_[offset < sectionBytes_ ? sectionRows_[offset] : 0];
            }
        }
    }
}

void SoftwareCanvas::endCopies() {
    // The null pointer is what copyRect tests to see that no section is open.
    sectionRows_ = nullptr;
    sectionBytes_ = 0;
    sectionWidth_ = 0;
    sectionHeight_ = 0;
}

void SoftwareCanvas::setPixelBlack(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = 0;
}

}  // namespace zantor
