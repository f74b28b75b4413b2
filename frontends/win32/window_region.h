#pragma once
#include <windows.h>

namespace zantor {

// The window's outline cut from bitmap `id` of `module`: every run of pixels in a row whose
// colour differs from pixel (0, 0)'s becomes a one-pixel-high rectangle of the region. Null
// when the bitmap cannot be loaded. The caller owns the region. With `scale` above 1 every
// pixel of the bitmap stands for a square of scale × scale pixels of the window.
HRGN makeWindowRegion(HINSTANCE module, int id, int scale = 1);

}  // namespace zantor
