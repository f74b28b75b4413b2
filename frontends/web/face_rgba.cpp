/*
 * Converts the part of a box that lies inside the outline, row by row, clipping each run to the
 * box's left and right sides. Top and bottom are not clipped, so the box's rows must be rows of
 * the outline.
 */
#include "frontends/web/face_rgba.h"

#include <algorithm>

namespace zantor::web {

void convertToRgba(const uint32_t* pixels, uint32_t* rgba, int32_t width, const Outline& outline,
                   const Rect& box) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        const size_t last = outline.rowRuns[static_cast<size_t>(y) + 1];
        for (size_t i = outline.rowRuns[static_cast<size_t>(y)]; i < last; ++i) {
            const int32_t left = std::max(outline.runs[i].left, box.left);
            const int32_t right = std::min(outline.runs[i].right, box.right);
            for (int32_t x = left; x < right; ++x) {
                // 0x00RRGGBB to the bytes R, G, B, 255 (little-endian).
                const uint32_t rgb = pixels[row + static_cast<size_t>(x)];
                // Red and blue change places and green stays: 0x00123456 becomes 0xFF563412.
                rgba[row + static_cast<size_t>(x)] =
                    0xFF000000u | (rgb & 0x00FF00u) | (rgb >> 16 & 0xFFu) | (rgb & 0xFFu) << 16;
            }
        }
    }
}

}  // namespace zantor::web
