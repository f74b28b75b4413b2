#pragma once
// The small x drawn in the face's top-right corner: a press there closes the calculator.
#include <cstdint>

namespace zantor {

// Whether a window point lies in the close mark's box, which reaches the face's right and top
// edges.
constexpr bool inCloseMark(int32_t x, int32_t y) {
    return x >= 300 && y < 14;
}

}  // namespace zantor
