#include "engine/key_table.h"

namespace zantor {
namespace {

// Upper block: the lefts are the same in every row, the tops the same in every column.
constexpr int32_t kUpperLeft[5] = {30, 83, 135, 189, 241};
constexpr int32_t kUpperTop[4] = {159, 209, 256, 300};

// Digit block: the tops follow the curve it is drawn on, the middle column lowest.
constexpr int32_t kLowerLeft[5] = {30, 82, 133, 185, 237};
constexpr int32_t kLowerTop[4][5] = {{342, 344, 345, 344, 342},
                                     {391, 395, 396, 395, 391},
                                     {440, 445, 447, 445, 440},
                                     {489, 495, 497, 495, 489}};

// A key's code is 5 × its row on the face + its column, the face's rows counted from 0 at the
// bottom. The grids count their rows from the top: the upper grid's top row is the face's row
// 7 (the N row), the digit block's top row the face's row 3 (the purple-shift row).
constexpr KeyCode faceCode(int faceRow, int column) {
    return 5 * faceRow + column;
}

}  // namespace

KeyTable makeKeyTable() {
    KeyTable table;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            table.upper[column * 4 + row] =
                KeyCell{kUpperLeft[column], kUpperTop[row], faceCode(7 - row, column)};
            table.lower[column * 4 + row] =
                KeyCell{kLowerLeft[column], kLowerTop[row][column], faceCode(3 - row, column)};
        }
    }
    return table;
}

Rect upperKeyRect(const KeyCell& cell) {
    return Rect{cell.left, cell.top - 1, cell.left + kUpperKeyWidth,
                cell.top + kUpperKeyHeight - 1};
}

Rect lowerKeyRect(const KeyCell& cell) {
    return Rect{cell.left, cell.top - 1, cell.left + kLowerKeyWidth,
                cell.top + kLowerKeyHeight - 1};
}

Rect keyRect(const KeyTable& table, KeyCode code) {
    for (const KeyCell& cell : table.upper) {
        if (cell.code == code) return upperKeyRect(cell);
    }
    for (const KeyCell& cell : table.lower) {
        if (cell.code == code) return lowerKeyRect(cell);
    }
    return Rect{};
}

Point keyCentre(const Rect& rect) {
    return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

Point keyCentre(const KeyTable& table, KeyCode code) {
    const Rect rect = keyRect(table, code);
    return rect == Rect{} ? Point{} : keyCentre(rect);
}

}  // namespace zantor
