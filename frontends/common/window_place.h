#pragma once
// Where the main window opens: at a first start (or when nothing is kept) the reference's
// centred place, and while the machine is kept the place the window was last left at, moved
// back inside the work area when the screen has changed since. A kept place for a window taller
// than the work area starts at the work area's top, so that its top stays on the screen; at a
// first start so does a face shown enlarged (doubled on a small screen), while at 1× the
// reference's place stands even there.
#include <cstdint>

#include "pictures/geometry.h"

namespace zantor {

// The reference's place (windowPosition), but at the work area's top for a window taller
// than the work area when `scale` (the face's whole enlargement) is above 1.
Point firstPlace(const Rect& workArea, int32_t width, int32_t height, int32_t scale);

// `place` moved the least it takes for the window to lie inside the work area; on an axis
// where the window is larger than the work area, at the work area's top or left.
Point placeInside(Point place, const Rect& workArea, int32_t width, int32_t height);

}  // namespace zantor
