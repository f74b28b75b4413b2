#pragma once
// Where the window opens: centred in a box of the work area's size placed at the screen's
// origin. The work area's own left and top are not added, and the halves truncate toward
// zero, so a work area smaller than the window gives a negative position (449 high: -55).
#include "shell/geometry.h"

namespace zantor::gtk {

constexpr Point windowOrigin(const Rect& workArea, int32_t width, int32_t height) {
    return Point{(workArea.right - workArea.left - width) / 2,
                 (workArea.bottom - workArea.top - height) / 2};
}

}  // namespace zantor::gtk
