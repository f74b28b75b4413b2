/*
 * Scans a picture row by row and emits a rectangle for each stretch of pixels unlike the top-left
 * one; the resource overload copies the bitmap out and hands it to the same scan.
 */
#include "frontends/common/window_region.h"

#include "pictures/dib_view.h"

namespace zantor {

std::optional<std::vector<Rect>> makeWindowRegion(const BitmapCopy& picture) {
    DibView view;
    if (!openDib(picture, view) || !view.complete()) return std::nullopt;
    const uint32_t keyColor = view.rgbAt(0, 0);
    std::vector<Rect> rects;
    for (int32_t y = 0; y < view.height; ++y) {
        int32_t x = 0;
        while (x < view.width) {
            while (x < view.width && view.rgbAt(x, y) == keyColor) ++x;
            if (x == view.width) break;
            const int32_t runStart = x;
            while (x < view.width && view.rgbAt(x, y) != keyColor) ++x;
            // In row 4, non-key pixels 3 to 6 end the scan at x = 7 and give {3, 4, 7, 5}.
            rects.push_back(Rect{runStart, y, x, y + 1});
        }
    }
    return rects;
}

std::optional<std::vector<Rect>> makeWindowRegion(const ResourceSource& resources, int id) {
    BitmapCopy picture = copyBitmapResource(resources, id);
    return makeWindowRegion(picture);
}

}  // namespace zantor
