#pragma once
// Where each of the forty keys lies on the face.
#include <array>
#include <cstdint>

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

}  // namespace zantor
