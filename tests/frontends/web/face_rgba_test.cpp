// The face's pixels to the canvas's RGBA: the bytes in the canvas's order, only inside the
// outline's runs, only inside the box.
#include "frontends/web/face_rgba.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zantor::web {
namespace {

constexpr int32_t kWidth = 5;
constexpr uint32_t kUntouched = 0x12345678u;

// A 5 × 3 picture whose pixel at (x, y) is 0x00RRGGBB with R = x, G = y, B = 0xB0 + x.
std::vector<uint32_t> picture() {
    std::vector<uint32_t> pixels;
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) pixels.push_back(x << 16 | y << 8 | (0xB0 + x));
    }
    return pixels;
}

// R, G, B, 255 as the canvas reads the bytes (little-endian).
uint32_t rgbaOf(uint32_t x, uint32_t y) {
    return 0xFF000000u | (0xB0 + x) << 16 | y << 8 | x;
}

TEST(FaceRgba, ConvertsOnlyInsideTheOutlineAndTheBox) {
    // Row 0: x 1..3; row 1: x 0..1 and 3..4; row 2: none.
    const std::array<Rect, 3> runs = {Rect{1, 0, 4, 1}, Rect{0, 1, 2, 2}, Rect{3, 1, 5, 2}};
    const std::array<size_t, 4> rowRuns = {0, 1, 3, 3};
    const std::vector<uint32_t> pixels = picture();
    std::vector<uint32_t> rgba(pixels.size(), kUntouched);
    convertToRgba(pixels.data(), rgba.data(), kWidth, Outline{runs, rowRuns}, Rect{1, 0, 4, 3});
    const char* const expected[] = {".###.", ".#.#.", "....."};
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            const uint32_t want = expected[y][x] == '#' ? rgbaOf(x, y) : kUntouched;
            EXPECT_EQ(rgba[y * kWidth + x], want) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace zantor::web
