#pragma once
// The framebuffer's pixels as the RGBA the page's canvas takes, box by box: the one loop over
// every pixel of a repaint, built for speed (the rest of the page's machine is built for size).
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/geometry.h"

namespace zantor::web {

// The window's outline: one-pixel-high runs, row by row from the top; row y's runs are
// runs[rowRuns[y]] up to runs[rowRuns[y + 1]].
struct Outline {
    std::span<const Rect> runs;
    std::span<const size_t> rowRuns;
};

// The box of `pixels` (0x00RRGGBB, `width` a row) to `rgba` (R, G, B, 255 bytes a pixel)
// inside the outline; pixels outside it are left as they are.
void convertToRgba(const uint32_t* pixels, uint32_t* rgba, int32_t width, const Outline& outline,
                   const Rect& box);

}  // namespace zantor::web
