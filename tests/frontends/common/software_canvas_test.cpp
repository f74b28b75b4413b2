/*
 * Draws small pictures of known colours through SoftwareCanvas and checks the result pixel by
 * pixel, then writes a canvas as PNG and reads it back. makeDib builds the bytes of a bitmap,
 * BitmapCopy::fromBytes takes them in, and copyRect draws from the picture only between a
 * successful beginCopies and endCopies. The grid picture gives each pixel a colour made from its
 * own coordinates, so a copy from the wrong place shows as a wrong colour. The canvas is filled
 * beforehand with a colour the picture lacks, which marks the pixels nothing was drawn on.
 */
#include "frontends/common/software_canvas.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontends/common/png_writer.h"
#include "support/picture_fixtures.h"

namespace zantor {
namespace {

using testing::makeDib;

// A 5 x 3 picture whose pixel (x, y) is the colour 0x100000 + 0x100 y + x.
BitmapCopy gridPicture(bool topDown = false) {
    std::vector<uint32_t> colors(256);
    // Index i stands for pixel (i % 5, i / 5): index 7 is pixel (2, 1) and gets 0x100102.
    for (uint32_t i = 0; i < 256; ++i) colors[i] = 0x100000 + ((i / 5) << 8) + i % 5;
    // Stored top row first, the rows are drawn in reverse and the height is negative.
    auto bytes = makeDib(5, 3, colors, [topDown](int32_t x, int32_t y) {
        // makeDib puts the bottom row first. Swapping the rows, 0 for 2, puts the picture's top
        // row first in the bytes, as a negative height announces.
        return static_cast<uint8_t>((topDown ? 2 - y : y) * 5 + x);
    });
    if (topDown) {
        // The height is the little-endian field at offset 8 of the bitmap header; -3 is
        // 0xFFFFFFFD, stored as FD FF FF FF.
        const uint32_t minusThree = static_cast<uint32_t>(-3);
        for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<uint8_t>(minusThree >> (8 * i));
    }
    return BitmapCopy::fromBytes(bytes.data(), bytes.size());
}
uint32_t gridColor(int32_t x, int32_t y) {
    return 0x100000 + (uint32_t(y) << 8) + uint32_t(x);
}

TEST(SoftwareCanvas, CopiesRectanglesFromEitherRowOrder) {
    for (bool topDown : {false, true}) {
        BitmapCopy picture = gridPicture(topDown);
        SoftwareCanvas canvas(10, 10, 0x777777);
        ASSERT_TRUE(canvas.beginCopies(picture));
        // Window (4, 6) reads picture (1, 1), so the offsets are 3 and 5: window (6, 7) gets
        // picture (3, 2), colour 0x100203. The right and bottom edges, 7 and 8, are not drawn.
        canvas.copyRect(Rect{4, 6, 7, 8}, Point{1, 1}, kSrcCopy);
        canvas.endCopies();
        for (int32_t y = 0; y < 10; ++y) {
            for (int32_t x = 0; x < 10; ++x) {
                const bool inside = x >= 4 && x < 7 && y >= 6 && y < 8;
                EXPECT_EQ(canvas.pixel(x, y), inside ? gridColor(x - 3, y - 5) : 0x777777u)
                    << (topDown ? "top-down" : "bottom-up") << " at " << x << "," << y;
            }
        }
    }
}

TEST(SoftwareCanvas, ClipsTheWindowAndTheSection) {
    BitmapCopy picture = gridPicture();
    SoftwareCanvas canvas(4, 4, 0x777777);
    ASSERT_TRUE(canvas.beginCopies(picture));
    // Hangs over the window's top-left and reads past the picture's right and bottom.
    canvas.copyRect(Rect{-1, -1, 4, 4}, Point{2, 0}, kSrcCopy);
    // Far outside everything: nothing happens, nothing overflows.
    canvas.copyRect(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, Point{INT32_MAX, 0},
                    kSrcCopy);
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{INT32_MIN, INT32_MIN}, kSrcCopy);
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{100, 0}, kSrcCopy);  // rows fit, columns do not
    // Starting 100 columns to the left, the four columns read end at -97, still short of the
    // picture.
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{-100, 0}, kSrcCopy);
    canvas.endCopies();
    // Window (x, y) reads picture (x + 3, y + 1): x + 3 < 5 and y + 1 < 3 are inside.
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            // Of the sixteen pixels just four are drawn, x and y each 0 or 1; the rest must keep
            // the fill through all five copies.
            const bool read = x + 3 < 5 && y + 1 < 3;
            EXPECT_EQ(canvas.pixel(x, y), read ? gridColor(x + 3, y + 1) : 0x777777u)
                << x << "," << y;
        }
    }
    // Outside the canvas pixel() answers 0, which differs from the fill, so the two cannot be
    // confused.
    EXPECT_EQ(canvas.pixel(-1, 0), 0u);
    EXPECT_EQ(canvas.pixel(4, 0), 0u);
}

TEST(SoftwareCanvas, DrawsNothingWithoutAnOpenSectionOrForOtherOperations) {
    BitmapCopy picture = gridPicture();
    SoftwareCanvas canvas(4, 4, 0x777777);
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{}, kSrcCopy);
    ASSERT_TRUE(canvas.beginCopies(picture));
    // The section is open here, so the operation code alone, which is not kSrcCopy, must stop the
    // drawing.
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{}, 0x00EE0086);
    canvas.endCopies();
    canvas.copyRect(Rect{0, 0, 4, 4}, Point{}, kSrcCopy);
    for (uint32_t p : canvas.pixels()) EXPECT_EQ(p, 0x777777u);
}

TEST(SoftwareCanvas, RefusesPicturesItCannotRead) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The starting point for the cases below, each of which spoils one thing in it.
    auto plain = [] { return makeDib(2, 2, {}, [](int32_t, int32_t) { return uint8_t{0}; }); };
    std::vector<Case> cases;
    cases.push_back({"24 bits", makeDib(
                                    2, 2, {}, [](int32_t, int32_t) { return uint8_t{0}; }, 24)});
    auto compressed = plain();
    // Offset 16 of the header holds the compression, where 0 means plain rows.
    compressed[16] = 1;
    cases.push_back({"compressed", compressed});
    auto zeroWidth = plain();
    std::memset(&zeroWidth[4], 0, 4);
    cases.push_back({"no width", zeroWidth});
    auto huge = plain();
    // The width becomes 0x7F7F7F7F, over two thousand million pixels, far more than the bytes
    // hold.
    std::memset(&huge[4], 0x7f, 4);
    cases.push_back({"huge", huge});
    auto shortHeader = plain();
    // The header's first field is its own size; 12 is less than the 40 bytes the other fields
    // need.
    shortHeader[0] = 12;
    cases.push_back({"short header", shortHeader});
    auto headerOnly = plain();
    // Forty bytes are the header alone, with neither colour table nor pixels. A copy that lacks
    // just some of its rows is accepted, as the next test shows.
    headerOnly.resize(40);
    cases.push_back({"header only", headerOnly});

    SoftwareCanvas canvas(2, 2);
    EXPECT_FALSE(canvas.beginCopies(BitmapCopy{}));
    for (const Case& c : cases) {
        BitmapCopy copy = BitmapCopy::fromBytes(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(canvas.beginCopies(copy)) << c.what;
        // Ending a section that was refused must do no harm, since the same canvas goes on to the
        // next case.
        canvas.endCopies();
    }
}

TEST(SoftwareCanvas, MissingRowsOfATruncatedCopyReadAsIndexZero) {
    auto bytes = makeDib(4, 2, {0x0000FF, 0x00FF00}, [](int32_t, int32_t) { return uint8_t{1}; });
    // 40 bytes of header and 256 colours of 4 bytes make 1064; one row of four pixels adds 4. All
    // pixels were drawn with index 1, so colour 0 can only come from the missing row.
    bytes.resize(1064 + 4);  // only the bottom row is present
    BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    SoftwareCanvas canvas(4, 2, 0x777777);
    ASSERT_TRUE(canvas.beginCopies(copy));
    canvas.copyRect(Rect{0, 0, 4, 2}, Point{}, kSrcCopy);
    canvas.endCopies();
    EXPECT_EQ(canvas.pixel(0, 0), 0x0000FFu);  // top row: missing
    EXPECT_EQ(canvas.pixel(3, 1), 0x00FF00u);  // bottom row: present
}

TEST(SoftwareCanvas, SetPixelBlackIsClipped) {
    SoftwareCanvas canvas(3, 3, 0xFFFFFF);
    canvas.setPixelBlack(1, 2);
    // Each of these three lies one step outside the 3 x 3 canvas. Unclipped in a buffer kept row
    // by row, (3, 0) would land on (0, 1).
    canvas.setPixelBlack(-1, 0);
    canvas.setPixelBlack(3, 0);
    canvas.setPixelBlack(0, 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.pixel(x, y), (x == 1 && y == 2) ? 0u : 0xFFFFFFu);
        }
    }
}

TEST(WritePng, ReadsBackPixelForPixel) {
    BitmapCopy picture = gridPicture();
    SoftwareCanvas canvas(7, 5, 0x123456);
    ASSERT_TRUE(canvas.beginCopies(picture));
    // The 5 x 3 picture sits one pixel in from each edge of the 7 x 5 canvas, so swapped sides or
    // shifted rows show in the file.
    canvas.copyRect(Rect{1, 1, 6, 4}, Point{}, kSrcCopy);
    canvas.endCopies();
    const std::string path = ::testing::TempDir() + "zantor_canvas_test.png";
    std::string message;
    ASSERT_EQ(writePng(canvas, path, message), WriteStatus::kOk) << message;

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 5u);
    // Set after the begin call, which fills in the file's own format; PNG_IMAGE_SIZE and the read
    // then count three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 7; ++x) {
            const uint8_t* p = &rgb[(y * 7 + x) * 3];
            EXPECT_EQ(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2], canvas.pixel(x, y));
        }
    }
    std::remove(path.c_str());

    EXPECT_EQ(writePng(canvas, "/nonexistent-folder/x.png", message), WriteStatus::kFailed);
    // The folder does not exist, so the message must be the system's own text for ENOENT.
    EXPECT_EQ(message, std::strerror(ENOENT));
}

}  // namespace
}  // namespace zantor
