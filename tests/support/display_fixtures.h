#pragma once
// Synthetic display pictures whose pixels tell where they came from, so that a pixel on the
// canvas shows which bitmap was copied there and from which row and column.
#include <cstdint>
#include <vector>

#include "picture_fixtures.h"
#include "pictures/resource_ids.h"

namespace zantor::testing {

struct DisplayPicture {
    int id;
    int32_t width;
    int32_t height;
};
inline constexpr DisplayPicture kDisplayPictures[] = {
    {IDB_GLYPHS, 476, 32},  {IDB_SHIFT, 36, 9},  {IDB_STATS, 38, 9},   {IDB_BEGIN, 40, 9},
    {IDB_PEND, 36, 9},      {IDB_INPUT, 40, 9},  {IDB_BATTERY, 29, 9}, {IDB_AMORT, 59, 80},
    {IDB_CASHFLOW, 55, 48}, {IDB_ERROR, 60, 96},
};

// Glyph k of the strip is the flat colour glyphColor(k); nothing in the strip is black.
inline uint32_t glyphColor(int k) {
    return 0x400000u + static_cast<uint32_t>(k + 1) * 0x0101u;
}

// Any other display picture: pixel (x, y) has the table index (7x + 13y) mod 256, and entry
// i of the table is the picture's id in the red byte and i below it. A source one pixel or
// one label row off gives other colours.
inline uint32_t labelColor(int id, int32_t x, int32_t y) {
    return static_cast<uint32_t>(id - 100) << 16 | static_cast<uint32_t>((7 * x + 13 * y) & 0xFF);
}

inline std::vector<uint8_t> displayPicture(const DisplayPicture& p) {
    std::vector<uint32_t> colors(256);
    if (p.id == IDB_GLYPHS) {
        for (int k = 0; k < 34; ++k) colors[k + 1] = glyphColor(k);
        return makeDib(p.width, p.height, colors,
                       [](int32_t x, int32_t) { return static_cast<uint8_t>(x / 14 + 1); });
    }
    for (uint32_t i = 0; i < 256; ++i) colors[i] = static_cast<uint32_t>(p.id - 100) << 16 | i;
    return makeDib(p.width, p.height, colors, [](int32_t x, int32_t y) {
        return static_cast<uint8_t>((7 * x + 13 * y) & 0xFF);
    });
}

inline FakeResources displayResources() {
    FakeResources resources;
    for (const DisplayPicture& p : kDisplayPictures) resources.add(p.id, displayPicture(p));
    return resources;
}

}  // namespace zantor::testing
