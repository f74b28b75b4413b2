// Mouse presses on the face: which key lies under the pointer.
#include "engine/calculator.h"

namespace zantor {
namespace {

// The bands the hit test divides the face into: 53-pixel columns from x 23, 45-pixel rows
// of the upper grid from y 154 and 50-pixel rows of the digit block from y 338. Each band
// pair holds exactly one key, whose own rectangle then decides.
constexpr int32_t kBandLeft = 23, kColumnWidth = 53;
constexpr int32_t kUpperBandTop = 154, kUpperRowHeight = 45;
constexpr int32_t kLowerBandTop = 338, kLowerRowHeight = 50;

}  // namespace

bool Calculator::pressAt(int32_t x, int32_t y) {
    if (x < kBandLeft) return false;
    const int32_t column = (x - kBandLeft) / kColumnWidth;
    const KeyCell* cell = nullptr;
    Rect rect;
    if (y >= kLowerBandTop) {
        const int32_t row = (y - kLowerBandTop) / kLowerRowHeight;
        if (column > 4 || row > 3) return false;
        cell = &keys.lower[column * 4 + row];
        rect = lowerKeyRect(*cell);
    } else {
        if (y < kUpperBandTop) return false;
        const int32_t row = (y - kUpperBandTop) / kUpperRowHeight;
        if (column > 4 || row > 3) return false;
        cell = &keys.upper[column * 4 + row];
        rect = upperKeyRect(*cell);
    }
    if (!rect.contains(x, y)) return false;
    pressKey(cell->code);
    // Set after the press: a key that resets the machine clears keyDown, yet stays held.
    keyDown = true;
    pressedKeyRect = rect;
    return true;
}

}  // namespace zantor
