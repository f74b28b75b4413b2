/*
 * Validates an uncompressed 8-bit bitmap copy, turns its colour table into 0x00RRGGBB values and
 * points a DibView at the rows inside the copy, which must therefore outlive the view.
 */
#include "pictures/dib_view.h"

namespace zantor {
namespace {

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr uint32_t kBiRgb = 0;

}  // namespace

bool openDib(const BitmapCopy& copy, DibView& view) {
    view = DibView{};
    if (!copy || copy.headerSize() < 40 || copy.bitCount() != 8) return false;
    if (readU32(copy.data() + 16) != kBiRgb) return false;
    const int32_t width = copy.width();
    const int32_t height = copy.height();
    if (width <= 0 || width > kMaxDibSide) return false;
    if (height == 0 || height > kMaxDibSide || height < -kMaxDibSide) return false;

    // A table entry count above 256 cannot be indexed by 8 bits; the rows still follow the
    // whole table.
    const size_t tableStart = copy.headerSize();
    const size_t tableBytes = colorTableSize(copy);
    // Testing tableStart first keeps the subtraction from wrapping. Missing pixel rows are not
    // refused here, since indexAt() reads them as 0.
    if (tableStart > copy.size() || tableBytes > copy.size() - tableStart) return false;
    const uint8_t* table = copy.data() + tableStart;
    const size_t entries = tableBytes / 4 < 256 ? tableBytes / 4 : 256;
    for (size_t i = 0; i < entries; ++i) {
        view.colors[i] = uint32_t(table[4 * i + 2]) << 16 | uint32_t(table[4 * i + 1]) << 8 |
                         uint32_t(table[4 * i]);
    }

    const size_t rowsStart = tableStart + tableBytes;
    view.rows = copy.data() + rowsStart;
    view.bytesPresent = copy.size() - rowsStart;
    view.width = width;
    view.bottomUp = height > 0;
    view.height = height > 0 ? height : -height;
    // Rounds up to a multiple of 4: width 5 gives 8 / 4 * 4 = 8, and width 8 gives 11 / 4 * 4 = 8.
    view.stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    return true;
}

}  // namespace zantor
