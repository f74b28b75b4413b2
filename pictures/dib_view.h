#pragma once
// Reading the pixels of an 8-bit bitmap copy in place, by window coordinates (y 0 at the top).
#include <array>
#include <cstddef>
#include <cstdint>

#include "pictures/bitmap_copy.h"

namespace zantor {

struct DibView {
    const uint8_t* rows = nullptr;  // the pixel rows as stored
    size_t bytesPresent = 0;        // how many of the pixel bytes the copy holds
    int32_t width = 0;
    int32_t height = 0;  // always positive here
    bool bottomUp = true;
    size_t stride = 0;                   // bytes per stored row, padded to a multiple of 4
    std::array<uint32_t, 256> colors{};  // 0x00RRGGBB; entries past the table are black

    // True when every pixel row is present in the copy.
    bool complete() const { return bytesPresent >= stride * static_cast<size_t>(height); }

    // The colour-table index at (x, y), which must lie inside the picture. Bytes missing from
    // a truncated copy read as 0, as they would from a fresh, zero-filled section.
    uint8_t indexAt(int32_t x, int32_t y) const {
        const size_t row = static_cast<size_t>(bottomUp ? height - 1 - y : y);
        const size_t offset = row * stride + static_cast<size_t>(x);
        return offset < bytesPresent ? rows[offset] : 0;
    }
    uint32_t rgbAt(int32_t x, int32_t y) const { return colors[indexAt(x, y)]; }
};

// Largest side accepted, so that no size arithmetic can overflow.
constexpr int32_t kMaxDibSide = 32768;

// Opens `copy` for reading. False unless it is an uncompressed 8-bit picture with a header of
// at least 40 bytes, a size within kMaxDibSide and a colour table that fits in the copy.
bool openDib(const BitmapCopy& copy, DibView& view);

}  // namespace zantor
