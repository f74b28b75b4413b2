/*
 * Builds small bitmaps in memory and follows them from raw bytes to a movable copy, a palette and
 * finally a blit. The copy comes first, from bytes or a resource; the palette is read from its
 * colour table, and both then go to the blit. A recording canvas shows the order of the palette
 * and section calls, while a software canvas shows the pixels that result. Null, empty and
 * truncated inputs are expected to yield nothing or draw nothing.
 */
#include "pictures/bitmap_copy.h"

#include <gtest/gtest.h>

#include "frontends/common/software_canvas.h"
#include "pictures/canvas.h"
#include "support/picture_fixtures.h"

namespace zantor {
namespace {

using testing::FakeResources;
using testing::makeDib;
using testing::RecordingCanvas;

// A 2 x 2 picture whose pixels all have index 0; only the bit depth and clrUsed vary, since the
// colour count depends on them.
std::vector<uint8_t> tinyDib(uint16_t bitCount, uint32_t clrUsed) {
    return makeDib(
        2, 2, {0x112233, 0x445566}, [](int32_t, int32_t) { return uint8_t{0}; }, bitCount, clrUsed);
}

TEST(ColorCount, FromClrUsedOrElseTheBitDepth) {
    struct Case {
        uint16_t bitCount;
        uint32_t clrUsed;
        uint16_t count;
    };
    // A nonzero clrUsed wins over the depth, so {8, 17} gives 17, not 256. The count is 16 bits
    // wide: 0x10002 keeps its low half, 2. With 24 bits and clrUsed 0 there is no table.
    const Case cases[] = {{8, 256, 256}, {8, 0, 256}, {4, 0, 16},     {1, 0, 2},
                          {24, 0, 0},    {8, 17, 17}, {8, 0x10002, 2}};
    for (const Case& c : cases) {
        auto bytes = tinyDib(c.bitCount, c.clrUsed);
        BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
        EXPECT_EQ(colorCount(copy), c.count) << c.bitCount << " bits, clrUsed " << c.clrUsed;
        // Each table entry takes four bytes, so 256 colours need 1024.
        EXPECT_EQ(colorTableSize(copy), 4u * c.count);
    }
    EXPECT_EQ(colorCount(BitmapCopy{}), 0);
}

TEST(MakePalette, TakesRedGreenBlueFromTheTable) {
    auto bytes = tinyDib(8, 0);
    BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    Palette palette = makePalette(&copy);
    ASSERT_EQ(palette.entries.size(), 256u);
    EXPECT_EQ(palette.version, 0x300);
    // A DIB table stores blue first, so 0x112233 would give red 0x33 if the bytes were taken in
    // file order.
    EXPECT_EQ(palette.entries[0].red, 0x11);
    EXPECT_EQ(palette.entries[0].green, 0x22);
    EXPECT_EQ(palette.entries[0].blue, 0x33);
    EXPECT_EQ(palette.entries[1].red, 0x44);
    EXPECT_EQ(palette.entries[1].flags, 0);
}

TEST(MakePalette, NoneWithoutCopyTableOrRoomForTheTable) {
    EXPECT_FALSE(makePalette(nullptr));
    BitmapCopy none;
    EXPECT_FALSE(makePalette(&none));
    auto trueColor = tinyDib(24, 0);
    BitmapCopy copy24 = BitmapCopy::fromBytes(trueColor.data(), trueColor.size());
    EXPECT_FALSE(makePalette(&copy24));
    auto truncated = tinyDib(8, 0);
    // The 40-byte header and 256 entries of four bytes need 1064 bytes, far more than the 100
    // left.
    truncated.resize(100);  // the table would run past the end
    BitmapCopy cut = BitmapCopy::fromBytes(truncated.data(), truncated.size());
    EXPECT_FALSE(makePalette(&cut));
}

TEST(CopyBitmapResource, PrivateWritableCopyOrNone) {
    FakeResources resources;
    resources.add(129, tinyDib(8, 0));
    resources.add(130, {});
    BitmapCopy copy = copyBitmapResource(resources, 129);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.size(), resources.find(129, ResourceKind::Bitmap).size);
    EXPECT_NE(copy.data(), resources.find(129, ResourceKind::Bitmap).data);
    // Offset 1064 is 40 header bytes plus 1024 table bytes, hence the first pixel byte. The
    // resource must still read 0 there after the write.
    copy.data()[1064] = 7;
    EXPECT_EQ(resources.find(129, ResourceKind::Bitmap).data[1064], 0);

    EXPECT_FALSE(copyBitmapResource(resources, 131));  // missing
    EXPECT_FALSE(copyBitmapResource(resources, 130));  // empty
}

TEST(BitmapCopy, MovingHandsOverTheBytesOnce) {
    // Static so that the lambda can count without capturing; it is reset because a static outlives
    // a repeated run of the test.
    static int released = 0;
    released = 0;
    auto* bytes = new uint8_t[4]();
    {
        BitmapCopy a(bytes, 4, [](uint8_t* p) {
            ++released;
            delete[] p;
        });
        BitmapCopy b = std::move(a);
        // Reading the moved-from copy is deliberate: it must test false, having given up its
        // bytes.
        EXPECT_FALSE(a);
        EXPECT_EQ(b.data(), bytes);
        BitmapCopy c;
        c = std::move(b);
        // Neither move construction nor move assignment releases anything; of the three
        // destructors at the block's end, only the last owner's may.
        EXPECT_EQ(released, 0);
    }
    EXPECT_EQ(released, 1);
}

// blitBitmap: the palette is selected and realised around the copy, and put back after.
TEST(BlitBitmap, SelectsRealisesAndRestoresThePalette) {
    auto bytes = tinyDib(8, 0);
    BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    Palette palette = makePalette(&copy);
    RecordingCanvas canvas;
    // All six coordinates differ, so a swapped edge or source point would show in the recorded
    // text.
    EXPECT_EQ(blitBitmap(canvas, Rect{1, 2, 3, 4}, &copy, Point{5, 6}, &palette, kSrcCopy), 0);
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"select 256 foreground", "realize", "begin 2x2",
                                        "copy 1,2,3,4 from 5,6", "end", "restore foreground"}));
}

TEST(BlitBitmap, WithoutPreviousPaletteNeitherRealisesNorRestores) {
    auto bytes = tinyDib(8, 0);
    BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    Palette palette = makePalette(&copy);
    RecordingCanvas canvas;
    // Selecting now reports no previous palette; the copy itself must still go ahead.
    canvas.paletteComesBack = false;
    blitBitmap(canvas, Rect{0, 0, 1, 1}, &copy, Point{}, &palette, kSrcCopy);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"select 256 foreground", "begin 2x2",
                                                      "copy 0,0,1,1 from 0,0", "end"}));
}

TEST(BlitBitmap, NoPaletteNoCopyAndFailedSection) {
    auto bytes = tinyDib(8, 0);
    BitmapCopy copy = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    Palette none;
    RecordingCanvas canvas;
    // The three calls share one log, yet only this one adds to it: an empty palette is skipped,
    // and a null or empty copy returns before begin.
    blitBitmap(canvas, Rect{0, 0, 1, 1}, &copy, Point{}, &none, kSrcCopy);
    blitBitmap(canvas, Rect{0, 0, 1, 1}, nullptr, Point{}, &none, kSrcCopy);
    BitmapCopy empty;
    blitBitmap(canvas, Rect{0, 0, 1, 1}, &empty, Point{}, nullptr, kSrcCopy);
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"begin 2x2", "copy 0,0,1,1 from 0,0", "end"}));

    canvas.calls.clear();
    // A failed begin suppresses the copy but is still paired with an end.
    canvas.sectionsFail = true;
    blitBitmap(canvas, Rect{0, 0, 1, 1}, &copy, Point{}, nullptr, kSrcCopy);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"begin 2x2", "end"}));
}

// A key of the digit block copied in place, then drawn one pixel lower from the same source.
TEST(BlitBitmap, CopiesInPlaceAndOnePixelLower) {
    // Every pixel of a 314 x 560 picture a colour of its own row and column.
    std::vector<uint32_t> colors(256);
    // Entry i is the grey with i in all three channels, so a drawn colour reveals its index.
    for (uint32_t i = 0; i < 256; ++i) colors[i] = 0x010101 * i;
    auto bytes = makeDib(314, 560, colors,
                         [](int32_t x, int32_t y) { return static_cast<uint8_t>(x * 7 + y * 3); });
    BitmapCopy face = BitmapCopy::fromBytes(bytes.data(), bytes.size());
    // Repeats the picture's formula, wrapped to a byte: at (30, 488), 210 + 1464 = 1674, which
    // leaves 138, so the colour is 0x8A8A8A.
    auto faceColor = [](int32_t x, int32_t y) { return 0x010101u * uint8_t(x * 7 + y * 3); };

    // The background is no grey, so it can't be mistaken for a picture colour.
    SoftwareCanvas canvas(314, 560, 0xABCDEF);
    blitBitmap(canvas, Rect{30, 488, 75, 527}, &face, Point{30, 488}, nullptr, kSrcCopy);
    // The scan reaches past the 45 x 39 target on every side, which also proves that right edge 75
    // and bottom edge 527 are not drawn.
    for (int32_t y = 480; y < 535; ++y) {
        for (int32_t x = 25; x < 80; ++x) {
            const bool inside = x >= 30 && x < 75 && y >= 488 && y < 527;
            ASSERT_EQ(canvas.pixel(x, y), inside ? faceColor(x, y) : 0xABCDEFu) << x << "," << y;
        }
    }
    // Only the target moves; the source still starts at row 488, so row 489 now shows source row
    // 488.
    blitBitmap(canvas, Rect{30, 489, 75, 528}, &face, Point{30, 488}, nullptr, kSrcCopy);
    for (int32_t x = 30; x < 75; ++x) {
        EXPECT_EQ(canvas.pixel(x, 488), faceColor(x, 488));  // the row above keeps its pixels
        for (int32_t y = 489; y < 528; ++y) {
            ASSERT_EQ(canvas.pixel(x, y), faceColor(x, y - 1)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace zantor
