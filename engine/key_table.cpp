#include "engine/key_table.h"

namespace zantor {
namespace {

// Upper block: the lefts are the same in every row, the tops the same in every column.
constexpr int32_t kUpperLeft[5] = {30, 83, 135, 189, 241};
constexpr int32_t kUpperTop[4] = {159, 209, 256, 300};
constexpr KeyCode kUpperCode[4][5] = {
    {35, 36, 37, 38, 39}, {30, 31, 32, 33, 34}, {25, 26, 27, 28, 29}, {20, 21, 22, 23, 24}};

// Digit block: the tops follow the curve it is drawn on, the middle column lowest.
constexpr int32_t kLowerLeft[5] = {30, 82, 133, 185, 237};
constexpr int32_t kLowerTop[4][5] = {{342, 344, 345, 344, 342},
                                     {391, 395, 396, 395, 391},
                                     {440, 445, 447, 445, 440},
                                     {489, 495, 497, 495, 489}};
constexpr KeyCode kLowerCode[4][5] = {
    {15, 16, 17, 18, 19}, {10, 11, 12, 13, 14}, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}};

}  // namespace

KeyTable makeKeyTable() {
    KeyTable table;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            table.upper[column * 4 + row] =
                KeyCell{kUpperLeft[column], kUpperTop[row], kUpperCode[row][column]};
            table.lower[column * 4 + row] =
                KeyCell{kLowerLeft[column], kLowerTop[row][column], kLowerCode[row][column]};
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

}  // namespace zantor
