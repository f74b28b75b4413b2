#pragma once
// Where the main window opens: centred in a box of the work area's size placed at the screen
// origin. The work area's own left and top are not added, so a task bar on the left or top
// shifts the box rather than the window. Portable, so it is tested without Windows.
#include <cstdint>
#include <limits>

#include "frontends/common/window_size.h"
#include "pictures/geometry.h"

namespace zantor {

namespace detail {
constexpr int32_t clampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
// Half the room left beside the window, truncated toward zero. Worked in 64 bits: a work area
// spanning the whole 32-bit range would overflow the difference.
constexpr int32_t centredOffset(int32_t low, int32_t high, int32_t size) {
    return clampToInt32((int64_t{high} - int64_t{low} - size) / 2);
}
}  // namespace detail

// The top-left corner, in screen coordinates, of a window of the given size.
constexpr Point windowPosition(const Rect& workArea, int32_t width = kWindowWidth,
                               int32_t height = kWindowHeight) {
    return Point{detail::centredOffset(workArea.left, workArea.right, width),
                 detail::centredOffset(workArea.top, workArea.bottom, height)};
}

}  // namespace zantor
