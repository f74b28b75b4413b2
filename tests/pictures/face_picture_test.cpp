// The committed pictures and texts, read back as the program embeds them: the exact form the
// drawing code, the window region and the display rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "engine/key_table.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace zantor {
namespace {

// Reads the embedded resources byte by byte and checks their layout and pixels against fixed
// expected values, without going through the drawing code. The bitmap tests share one path:
// picture() finds a resource, checks its size and hands back a Picture, whose indexAt, colour and
// rgbAt then turn a top-down coordinate into a 0xRRGGBB value. A Picture with null bytes means
// failure, so a test must check that before it reads a pixel. The header, icon and text tests work
// on the raw bytes instead, through le16 and le32. Nothing is copied or changed, and the tests can
// run in any order.
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kLcdGrey = 0xC6C6C6;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kCloseMark = 0x310842;  // RGB(49, 8, 66)
// 40 + 256 * 4 = 1,064. The sum holds only for a plain 40-byte header with a full colour table,
// which the header test below confirms for each bitmap in its table.
constexpr size_t kPixelsStart = 1064;      // 40-byte header + 256 colour-table entries

// Builds the value from single bytes, so it needs no alignment and gives the same result on any
// host. Each byte is widened to unsigned before the shift: a top byte of 0x80 or more shifted as
// an int would reach the sign bit.
uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A packed 8-bit bitmap read in place, y counted from the top.
struct Picture {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Rows are padded to a multiple of four bytes: a width of 314 gives 316, 29 gives 32, and 476
    // stays 476.
    size_t stride() const { return (static_cast<size_t>(width) + 3) / 4 * 4; }
    // A table entry is stored blue, green, red, then a spare byte, so the bytes are swapped round
    // to give 0xRRGGBB. The index is not checked; one taken from a pixel byte is within 0 to 255.
    uint32_t colour(int index) const {
        const uint8_t* e = bytes + 40 + 4 * index;
        return uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
    }
    // The last stored row is the top of the picture, hence height - 1 - y. In the face, (0, 0)
    // lies at 1064 + 559 * 316 = 177,708. There is no bounds check: x and y must lie inside the
    // picture.
    uint8_t indexAt(int32_t x, int32_t y) const {
        return bytes[kPixelsStart + static_cast<size_t>(height - 1 - y) * stride() + x];
    }
    uint32_t rgbAt(int32_t x, int32_t y) const { return colour(indexAt(x, y)); }
};

// Gives a view into the embedded bytes, or a Picture with null bytes if the resource is absent,
// too short or of an unusable size. It does not look at the bit depth or compression; the header
// test covers those.
Picture picture(int id) {
    const ResourceBytes found = embeddedResources().find(id, ResourceKind::Bitmap);
    Picture p;
    if (!found || found.size < kPixelsStart) return p;
    const int32_t width = static_cast<int32_t>(le32(found.data + 4));
    const int32_t height = static_cast<int32_t>(le32(found.data + 8));
    // Zero and negative sizes are refused, and with them top-down bitmaps, whose height is
    // negative. The upper limit keeps the size computed below small: at most 4096 * 4096 pixel
    // bytes.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return p;
    p.width = width;
    p.height = height;
    // Pixels are read in place: a copy too short for its rows is no picture.
    if (found.size < kPixelsStart + p.stride() * static_cast<size_t>(height)) return Picture{};
    p.bytes = found.data;
    p.size = found.size;
    return p;
}

struct BitmapForm {
    int id;
    int32_t width;
    int32_t height;
};

// The sizes the other tests count on: the glyph strip is 34 cells of 14 pixels (476), and the tag
// strips are whole rows of 16 pixels, such as 80 for five and 96 for six.
constexpr BitmapForm kBitmaps[] = {
    {IDB_FACE, 314, 560}, {IDB_AMORT, 59, 80},    {IDB_SHIFT, 36, 9},    {IDB_STATS, 38, 9},
    {IDB_BEGIN, 40, 9},   {IDB_PEND, 36, 9},      {IDB_INPUT, 40, 9},    {IDB_BATTERY, 29, 9},
    {IDB_ERROR, 60, 96},  {IDB_CASHFLOW, 55, 48}, {IDB_GLYPHS, 476, 32},
};

TEST(Pictures, EveryBitmapIsAPacked8BitBottomUpDibWith256Colours) {
    for (const BitmapForm& form : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(form.id));
        const ResourceBytes found = embeddedResources().find(form.id, ResourceKind::Bitmap);
        ASSERT_TRUE(found) << "not embedded";
        // Must stop the test on failure: the checks below read the header and the whole colour
        // table.
        ASSERT_GE(found.size, kPixelsStart);
        const uint8_t* h = found.data;
        const uint32_t stride = (static_cast<uint32_t>(form.width) + 3) / 4 * 4;
        EXPECT_EQ(le32(h), 40u) << "the file header must be gone: rows start at byte 1,064";
        EXPECT_EQ(static_cast<int32_t>(le32(h + 4)), form.width);
        EXPECT_EQ(static_cast<int32_t>(le32(h + 8)), form.height) << "positive: bottom-up";
        EXPECT_EQ(le16(h + 12), 1u);
        EXPECT_EQ(le16(h + 14), 8u);
        EXPECT_EQ(le32(h + 16), 0u);
        EXPECT_EQ(le32(h + 20), stride * static_cast<uint32_t>(form.height));
        EXPECT_EQ(le32(h + 32), 256u);
        EXPECT_EQ(le32(h + 36), 0u);
        // Equality, not a minimum, so stray bytes after the last row fail as well. For the face
        // that is 1064 + 316 * 560 = 178,024.
        EXPECT_EQ(found.size, kPixelsStart + stride * static_cast<size_t>(form.height));
        for (int i = 0; i < 256; ++i) EXPECT_EQ(h[40 + 4 * i + 3], 0) << "entry " << i;
    }
}

class FacePicture : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests of this fixture may read
    // pixels without a null check and use fixed coordinates within 314 by 560.
    void SetUp() override {
        face = picture(IDB_FACE);
        ASSERT_NE(face.bytes, nullptr) << "the face is not embedded";
        ASSERT_EQ(face.width, 314);
        ASSERT_EQ(face.height, 560);
    }
    Picture face;
};

TEST_F(FacePicture, KeyColourIsMagentaAtIndex253AndNowhereElseInTheTable) {
    EXPECT_EQ(face.indexAt(0, 0), 253);
    EXPECT_EQ(face.colour(253), kMagenta);
    // With the key colour in a single entry, comparing a pixel's index with 253 and comparing its
    // colour with magenta give the same answer.
    for (int i = 0; i < 256; ++i) {
        if (i != 253) {
            EXPECT_NE(face.colour(i), kMagenta) << "entry " << i;
        }
    }
}

TEST_F(FacePicture, DisplayWindowIsPlainLcdGreyWhereverTheDisplayDraws) {
    // Cells, the dot and comma marks with the comma's tail, the two annunciator rows: a
    // blank display drawn over the face must be indistinguishable from it.
    const struct {
        // The first area spans the digit cells: thirteen of them, 18 pixels apart from x = 38 and
        // 14 wide, end at 38 + 12 * 18 + 13 = 267, and 32 rows from y = 81 end at 112.
        int32_t left, top, right, bottom;  // inclusive
    } areas[] = {{38, 81, 267, 112}, {52, 111, 270, 113}, {45, 62, 262, 77}, {40, 117, 274, 125}};
    for (const auto& a : areas) {
        for (int32_t y = a.top; y <= a.bottom; ++y) {
            for (int32_t x = a.left; x <= a.right; ++x) {
                ASSERT_EQ(face.rgbAt(x, y), kLcdGrey) << "at (" << x << ", " << y << ")";
            }
        }
    }
    // The window is rounded: its very corner shows the bezel, not the LCD.
    EXPECT_NE(face.rgbAt(36, 59), kLcdGrey);
    EXPECT_NE(face.rgbAt(280, 128), kLcdGrey);
}

TEST_F(FacePicture, CloseMarkColourLiesOnlyInItsCornerBoxWhichTheBodyAvoids) {
    int marked = 0;
    for (int32_t y = 0; y < face.height; ++y) {
        for (int32_t x = 0; x < face.width; ++x) {
            // The box is x 300 to 313 and y 1 to 13. Inside it a pixel is either mark or key
            // colour, so no body pixel can reach into it; outside it the mark's colour may not
            // occur at all.
            const bool inBox = x >= 300 && y >= 1 && y <= 13;
            const uint32_t rgb = face.rgbAt(x, y);
            if (inBox) {
                ASSERT_TRUE(rgb == kCloseMark || rgb == kMagenta) << "(" << x << ", " << y << ")";
                marked += rgb == kCloseMark;
            } else if (x >= 300 && y == 0) {
                ASSERT_EQ(rgb, kMagenta) << "(" << x << ", 0)";
            } else {
                ASSERT_NE(rgb, kCloseMark) << "(" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(marked, 40) << "an x of thick strokes";
    // The two strokes cross at the box's middle row.
    EXPECT_EQ(face.rgbAt(306, 7), kCloseMark);
    // The box is 14 pixels wide, an even number, so its centre falls between columns 306 and 307
    // and both are checked.
    EXPECT_EQ(face.rgbAt(307, 7), kCloseMark);
}

TEST_F(FacePicture, EveryKeyCellIsBodyAndTheShiftKeysAreOrangeAndPurple) {
    const KeyTable table = makeKeyTable();
    for (KeyCode code = 0; code < 40; ++code) {
        // The rectangle's right and bottom edges are exclusive, unlike the areas in the display
        // window test.
        const Rect r = keyRect(table, code);
        int64_t red = 0, green = 0, blue = 0, count = 0;
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                const uint32_t rgb = face.rgbAt(x, y);
                ASSERT_NE(rgb, kMagenta) << "key " << int{code} << " at (" << x << ", " << y << ")";
                red += rgb >> 16;
                green += (rgb >> 8) & 0xFF;
                blue += rgb & 0xFF;
                ++count;
            }
        }
        // The colour checks use the mean over the whole cell, label included, so a few bright
        // label pixels do not decide the result.
        red /= count;
        green /= count;
        blue /= count;
        SCOPED_TRACE("key " + std::to_string(code));
        if (code == 10) {
            EXPECT_GT(red, green + 40);
            EXPECT_GT(green, blue + 30);
        } else if (code == 15) {
            EXPECT_GT(blue, green + 40);
            EXPECT_GT(red, green + 20);
        } else {
            // Grey keys on a dark body: no channel stands out.
            EXPECT_LT(std::max({red, green, blue}) - std::min({red, green, blue}), 24);
        }
    }
}

TEST_F(FacePicture, TheBodyHasNoHoleBetweenTheKeys) {
    // A stray key-colour pixel inside the body would punch a hole in the window's region.
    for (int32_t y = 14; y < 530; ++y) {
        for (int32_t x = 19; x <= 299; ++x) {
            ASSERT_NE(face.rgbAt(x, y), kMagenta) << "(" << x << ", " << y << ")";
        }
    }
}

TEST_F(FacePicture, LabelsAboveTheDigitBlockStandClearOfItsBrightEdge) {
    // The digit block's panel has a bright lip along its top edge, which runs between the
    // upper block and the digit keys' labels. Where the two met, the lip struck through the
    // 1/x label and fused with the bars over x and y. Near a label (saturated orange or
    // purple) there may be none of the lip's light grey.
    auto channels = [](uint32_t rgb) {
        return std::array<int, 3>{int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
    };
    // Saturation is measured as the largest channel minus the smallest. A label needs more than 40
    // and the lip at most 12, so no pixel counts as both, and blended edge pixels between the two
    // limits count as neither.
    auto isLabel = [&](uint32_t rgb) {
        const auto c = channels(rgb);
        return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 40;
    };
    auto isLip = [&](uint32_t rgb) {
        const auto c = channels(rgb);
        return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) <= 12 &&
               std::min({c[0], c[1], c[2]}) >= 55;
    };
    int labelPixels = 0;
    for (int32_t y = 330; y < 341; ++y) {
        for (int32_t x = 20; x < 299; ++x) {
            if (!isLabel(face.rgbAt(x, y))) continue;
            ++labelPixels;
            // Looks at the pixel and its eight neighbours. The scanned band leaves room for the
            // one-pixel reach, so these reads stay inside the face.
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    EXPECT_FALSE(isLip(face.rgbAt(x + dx, y + dy)))
                        << "lip at (" << x + dx << ", " << y + dy << ") beside a label";
                }
            }
        }
    }
    // Without this the test would pass on a face that has no labels in the band.
    EXPECT_GT(labelPixels, 100) << "the labels over 7, 8, 9 and the divide key";
}

// Which segments each glyph code lights, and where each segment lies in its 14 × 32 cell.
constexpr const char* kGlyphSegments[34] = {
    "abcdef", "bc",    "abdeg", "abcdg", "bcfg",   "acdfg", "acdefg", "abc",   "abcdefg",
    "abcdfg", "",      "d",     "g",     "abcefg", "cdefg", "adef",   "bcdeg", "adefg",
    "aefg",   "bcefg", "f",     "def",   "abf",    "abefg", "af",     "cde",   "bcdef",
    "eg",     "bcdfg", "ceg",   "cdeg",  "efg",    "e",     "abcdefg"};

// Takes x and y relative to the glyph's cell. Segments are two pixels thick and do not overlap. No
// segment covers the cell's corners or its rows 30 and 31, so those must stay grey in every glyph.
// An unknown letter covers nothing.
bool segmentCovers(char segment, int32_t x, int32_t y) {
    const struct {
        char name;
        int32_t top, bottom, left, right;
    } kSegments[] = {{'a', 0, 1, 2, 11},   {'f', 2, 13, 0, 1},  {'b', 2, 13, 12, 13},
                     {'g', 14, 15, 2, 11}, {'e', 16, 27, 0, 1}, {'c', 16, 27, 12, 13},
                     {'d', 28, 29, 2, 11}};
    for (const auto& s : kSegments) {
        if (s.name == segment) return y >= s.top && y <= s.bottom && x >= s.left && x <= s.right;
    }
    return false;
}

TEST(GlyphStrip, EachGlyphLightsExactlyItsSegments) {
    const Picture strip = picture(IDB_GLYPHS);
    ASSERT_NE(strip.bytes, nullptr);
    ASSERT_EQ(strip.width, 476);
    for (int code = 0; code < 34; ++code) {
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 14; ++x) {
                bool lit = false;
                // A pixel is lit if any of the glyph's segments covers it. Glyph 1 is "bc", so
                // columns 12 and 13 of its cell, strip columns 26 and 27, are lit in rows 2 to 13
                // and 16 to 27. Glyph 10 has no segments, and its whole cell must be grey.
                for (const char* s = kGlyphSegments[code]; *s; ++s) lit |= segmentCovers(*s, x, y);
                ASSERT_EQ(strip.rgbAt(14 * code + x, y), lit ? kBlack : kLcdGrey)
                    << "glyph " << code << " at (" << x << ", " << y << ")";
            }
        }
    }
}

// The tag strips: row 0 of each is blank (shown for "none"), every other row holds a label.
TEST(Annunciators, TwoColoursOnlyAndEveryTagRowButTheFirstHoldsALabel) {
    const struct {
        int id;
        int rows;  // of 16 pixels; 1 for the one-word labels
    } kForms[] = {{IDB_SHIFT, 1}, {IDB_STATS, 1},    {IDB_BEGIN, 1},
                  {IDB_PEND, 1},  {IDB_INPUT, 1},    {IDB_BATTERY, 1},
                  {IDB_AMORT, 5}, {IDB_CASHFLOW, 3}, {IDB_ERROR, 6}};
    for (const auto& form : kForms) {
        SCOPED_TRACE("bitmap " + std::to_string(form.id));
        const Picture p = picture(form.id);
        ASSERT_NE(p.bytes, nullptr);
        // A one-word label is a single band of the picture's full height, 9 pixels; the strips are
        // cut into bands of 16. The height check that follows makes the bands cover the picture
        // exactly.
        const int32_t band = form.rows == 1 ? p.height : 16;
        ASSERT_EQ(p.height, form.rows == 1 ? 9 : 16 * form.rows);
        for (int row = 0; row < form.rows; ++row) {
            int lit = 0;
            for (int32_t y = row * band; y < (row + 1) * band; ++y) {
                for (int32_t x = 0; x < p.width; ++x) {
                    const uint32_t rgb = p.rgbAt(x, y);
                    ASSERT_TRUE(rgb == kBlack || rgb == kLcdGrey) << "(" << x << ", " << y << ")";
                    lit += rgb == kBlack;
                }
            }
            // Row 0 is blank in the strips alone; in a one-word picture row 0 is the label itself
            // and must be lit.
            const bool blankRow = form.rows > 1 && row == 0;
            if (blankRow) {
                EXPECT_EQ(lit, 0) << "row 0 is shown for none";
            } else {
                EXPECT_GT(lit, 20) << "row " << row;
            }
        }
    }
}

TEST(Annunciators, ErrorStripShowsStatAloneWithoutTheFrameOfTheErrorRows) {
    // Rows 1 to 4 are framed, so their band's top-middle pixel is lit; the STAT row is not.
    const Picture error = picture(IDB_ERROR);
    ASSERT_NE(error.bytes, nullptr);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(error.rgbAt(30, 16 * row), kBlack) << row;
    // Row 5 starts at y = 5 * 16 = 80. Its whole top line must be grey, while for the framed rows
    // one pixel at mid-width (30 of 60) is enough.
    for (int32_t x = 0; x < error.width; ++x) EXPECT_EQ(error.rgbAt(x, 80), kLcdGrey) << x;
}

TEST(Icon, SixteenColourImagesAt16And32AndAMonochrome32EachWithItsMask) {
    const ResourceBytes ico = embeddedResources().find(IDI_ZANTOR, ResourceKind::IconGroup);
    ASSERT_TRUE(ico);
    // A 6-byte header and three 16-byte directory entries, 54 bytes in all, must be present before
    // they are read.
    ASSERT_GE(ico.size, 6u + 3 * 16);
    EXPECT_EQ(le16(ico.data), 0u);
    EXPECT_EQ(le16(ico.data + 2), 1u) << "type 1: icon";
    ASSERT_EQ(le16(ico.data + 4), 3u);
    std::set<std::pair<int, int>> forms;
    for (int i = 0; i < 3; ++i) {
        const uint8_t* entry = ico.data + 6 + 16 * i;
        const int size = entry[0];
        const int bits = le16(entry + 6);
        const uint32_t bytes = le32(entry + 8);
        const uint32_t offset = le32(entry + 12);
        SCOPED_TRACE("image " + std::to_string(i));
        // The sum is made in size_t, so on a 64-bit build a large offset cannot wrap round and
        // pass.
        ASSERT_LE(static_cast<size_t>(offset) + bytes, ico.size);
        EXPECT_EQ(entry[1], size);
        EXPECT_EQ(entry[2], bits == 4 ? 16 : 2) << "colour count";
        const uint8_t* dib = ico.data + offset;
        EXPECT_EQ(le32(dib), 40u);
        EXPECT_EQ(static_cast<int>(le32(dib + 4)), size);
        EXPECT_EQ(static_cast<int>(le32(dib + 8)), 2 * size) << "picture and mask";
        EXPECT_EQ(le16(dib + 14), bits);
        // Both strides are rounded up to 32 bits, the mask at one bit per pixel. For 16 pixels at
        // 4 bits they are 8 and 4 bytes, so the image takes 40 + 64 + 12 * 16 = 296 bytes.
        const uint32_t xorStride = (size * bits + 31) / 32 * 4;
        const uint32_t andStride = (size + 31) / 32 * 4;
        EXPECT_EQ(bytes, 40 + 4 * (1u << bits) + (xorStride + andStride) * size);
        forms.insert({size, bits});
    }
    // The set ignores the order of the images. A repeated form would collapse into one element and
    // fail the comparison.
    EXPECT_EQ(forms, (std::set<std::pair<int, int>>{{16, 4}, {32, 4}, {32, 1}}));
}

TEST(LicenceText, AsciiLinesEndingInCrLfOnly) {
    const ResourceBytes text = embeddedResources().find(IDR_LICENCE, ResourceKind::Text);
    ASSERT_TRUE(text);
    EXPECT_GT(text.size, 2000u);
    int lines = 0;
    for (size_t i = 0; i < text.size; ++i) {
        const uint8_t c = text.data[i];
        ASSERT_TRUE(c < 128 && c != 0) << "byte " << i;
        if (c == '\r') {
            // Each half of the pair checks the other, so neither can stand alone. The bound comes
            // first, so a CR as the last byte fails without a look past the text's size.
            ASSERT_TRUE(i + 1 < text.size && text.data[i + 1] == '\n') << "lone CR at " << i;
        } else if (c == '\n') {
            ASSERT_TRUE(i > 0 && text.data[i - 1] == '\r') << "lone LF at " << i;
            // Counts completed line ends: text after the last LF adds nothing.
            ++lines;
        }
    }
    EXPECT_GT(lines, 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data), 9), "PC Zantor");
}

}  // namespace
}  // namespace zantor
