#pragma once
// Where each of the forty keys lies on the face, its centre, and the order in which a screen
// reader and the keyboard's focus walk the keys.
#include <array>
#include <cstdint>

#include "engine/key_labels.h"
#include "engine/types.h"
#include "pictures/geometry.h"

namespace zantor {

struct KeyCell {
    int32_t left = 0;
    int32_t top = 0;  // the key's rectangle starts one pixel above it
    KeyCode code = 0;
};

// Two grids of 5 columns × 4 rows, stored column by column: index = column × 4 + row,
// row 0 at the top.
struct KeyTable {
    std::array<KeyCell, 20> upper{};  // codes 20..39, cells 42 × 31
    std::array<KeyCell, 20> lower{};  // codes 0..19, cells 45 × 39
};

constexpr int32_t kUpperKeyWidth = 42, kUpperKeyHeight = 31;
constexpr int32_t kLowerKeyWidth = 45, kLowerKeyHeight = 39;

KeyTable makeKeyTable();
Rect upperKeyRect(const KeyCell& cell);
Rect lowerKeyRect(const KeyCell& cell);
// The rectangle of the key with this code (either grid).
Rect keyRect(const KeyTable& table, KeyCode code);

// The middle of a key's rectangle, rounded down: where a click or a reader's pointer lands.
Point keyCentre(const Rect& rect);
// The centre of the key with this code; {0, 0} for a code that is no key.
Point keyCentre(const KeyTable& table, KeyCode code);

// The reading order: the face's rows from the top, each row from the left, whatever the
// curve of the digit block does to the keys' tops. A key's place in it is row × 5 + column,
// row 0 the top (N to FV), so the arrow keys move by ±1 along a row and ±5 between rows.
constexpr int kReadingRows = 8;
constexpr int kReadingColumns = 5;

static_assert(kReadingRows * kReadingColumns == kKeyCount);

// The key at a place 0..39 of the reading order, or -1.
constexpr KeyCode keyInReadingOrder(int place) {
    if (place < 0 || place >= kReadingRows * kReadingColumns) return -1;
    const int row = place / kReadingColumns;
    return kReadingColumns * (kReadingRows - 1 - row) + place % kReadingColumns;
}

// The place of a key in the reading order, or -1 for a code that is no key.
constexpr int readingPlaceOfKey(KeyCode code) {
    if (code < 0 || code >= kReadingRows * kReadingColumns) return -1;
    const int row = kReadingRows - 1 - code / kReadingColumns;
    return kReadingColumns * row + code % kReadingColumns;
}

}  // namespace zantor
