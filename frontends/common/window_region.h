#pragma once
// The window's outline, cut from the face picture: every pixel whose colour differs from the
// key colour (the colour of pixel (0, 0)) belongs to the window. Each front end turns the
// rectangles into its own region object (SetWindowRgn, a cairo region).
#include <optional>
#include <vector>

#include "pictures/bitmap_copy.h"
#include "pictures/geometry.h"
#include "pictures/resources.h"

namespace zantor {

// One rectangle per maximal run of non-key pixels, row by row from the top, left to right;
// each is one pixel high and its right edge is exclusive. Colours are compared as RGB, so two
// table entries of the same colour count as the same colour. An empty list (a picture all of
// the key colour) is an empty region; none means the picture cannot be read (missing, not 8
// bits per pixel, truncated), and the window then keeps its full rectangle.
std::optional<std::vector<Rect>> makeWindowRegion(const BitmapCopy& picture);

// The region of bitmap `id` of `resources` (the face is IDB_FACE), or none.
std::optional<std::vector<Rect>> makeWindowRegion(const ResourceSource& resources, int id);

}  // namespace zantor
