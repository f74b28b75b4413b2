// Mouse presses on the face: which key lies under the pointer.
#include "engine/calculator.h"

namespace zantor {

bool Calculator::pressAt(int32_t x, int32_t y) {
    if (x < 23) return false;
    const int32_t column = (x - 23) / 53;
    const KeyCell* cell = nullptr;
    Rect rect;
    if (y >= 338) {
        const int32_t row = (y - 338) / 50;
        if (column > 4 || row > 3) return false;
        cell = &keys.lower[column * 4 + row];
        rect = lowerKeyRect(*cell);
    } else {
        if (y < 154) return false;
        const int32_t row = (y - 154) / 45;
        if (column > 4 || row > 3) return false;
        cell = &keys.upper[column * 4 + row];
        rect = upperKeyRect(*cell);
    }
    if (!rect.contains(x, y)) return false;
    pressKey(cell->code);
    keyDown = true;
    pressedKeyRect = rect;
    return true;
}

}  // namespace zantor
