#include "frontends/common/window_place.h"

#include <algorithm>

#include "frontends/common/window_placement.h"

namespace zantor {
namespace {

// The start of the span of `size` at `at` pulled inside [low, high), worked in 64 bits.
int32_t inside(int32_t at, int32_t low, int32_t high, int32_t size) {
    const int64_t last = int64_t{high} - size;
    if (last < low) return low;
    return detail::clampToInt32(std::clamp<int64_t>(at, low, last));
}

}  // namespace

Point firstPlace(const Rect& workArea, int32_t width, int32_t height, int32_t scale) {
    Point place = windowPosition(workArea, width, height);
    if (scale > 1 && int64_t{height} > int64_t{workArea.bottom} - workArea.top)
        place.y = workArea.top;
    return place;
}

Point placeInside(Point place, const Rect& workArea, int32_t width, int32_t height) {
    return Point{inside(place.x, workArea.left, workArea.right, width),
                 inside(place.y, workArea.top, workArea.bottom, height)};
}

}  // namespace zantor
