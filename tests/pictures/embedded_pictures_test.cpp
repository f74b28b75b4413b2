// The pictures and texts built into the binary, and the real face and display drawn with them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/calculator.h"
#include "frontends/common/software_canvas.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace zantor {
namespace {

// The committed files, found from this source file's place in the tree.
std::vector<uint8_t> assetFile(const char* name) {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind("/tests/")) + "/assets/" + name;
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct EmbeddedCase {
    int id;
    ResourceKind kind;
    const char* file;
    size_t fileHeader;  // bytes of the file that are not part of the resource
};

TEST(EmbeddedResources, EachIsItsFileWithoutTheBitmapFileHeader) {
    const EmbeddedCase cases[] = {
        {IDB_FACE, ResourceKind::Bitmap, "face.bmp", 14},
        {IDB_AMORT, ResourceKind::Bitmap, "amort.bmp", 14},
        {IDB_SHIFT, ResourceKind::Bitmap, "shift.bmp", 14},
        {IDB_STATS, ResourceKind::Bitmap, "stats.bmp", 14},
        {IDB_BEGIN, ResourceKind::Bitmap, "begin.bmp", 14},
        {IDB_PEND, ResourceKind::Bitmap, "pend.bmp", 14},
        {IDB_INPUT, ResourceKind::Bitmap, "input.bmp", 14},
        {IDB_BATTERY, ResourceKind::Bitmap, "battery.bmp", 14},
        {IDB_ERROR, ResourceKind::Bitmap, "error.bmp", 14},
        {IDB_CASHFLOW, ResourceKind::Bitmap, "cashflow.bmp", 14},
        {IDB_GLYPHS, ResourceKind::Bitmap, "glyphs.bmp", 14},
        {IDI_ZANTOR, ResourceKind::IconGroup, "zantor.ico", 0},
        {IDR_LICENCE, ResourceKind::Text, "licence.txt", 0},
    };
    for (const EmbeddedCase& c : cases) {
        const std::vector<uint8_t> file = assetFile(c.file);
        ASSERT_GT(file.size(), c.fileHeader) << c.file << " is missing";
        const ResourceBytes found = embeddedResources().find(c.id, c.kind);
        ASSERT_TRUE(found) << c.file;
        EXPECT_TRUE(std::equal(file.begin() + static_cast<ptrdiff_t>(c.fileHeader), file.end(),
                               found.data, found.data + found.size) &&
                    found.size == file.size() - c.fileHeader)
            << c.file;
        // The wrong kind is another resource, and there is none.
        const ResourceKind other =
            c.kind == ResourceKind::Text ? ResourceKind::Bitmap : ResourceKind::Text;
        EXPECT_FALSE(embeddedResources().find(c.id, other)) << c.file;
    }
    EXPECT_FALSE(embeddedResources().find(999, ResourceKind::Bitmap));
    // The text can be read as a C string: a zero follows it, outside its size.
    const ResourceBytes licence = embeddedResources().find(IDR_LICENCE, ResourceKind::Text);
    ASSERT_TRUE(licence);
    EXPECT_EQ(licence.data[licence.size], 0);
}

class RealPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(calc.load(embeddedResources())); }

    SoftwareCanvas faceOnly() const {
        SoftwareCanvas canvas;
        blitBitmap(canvas, Rect{0, 0, kWindowWidth, kWindowHeight}, &calc.face, Point{},
                   &calc.palette, kSrcCopy);
        return canvas;
    }
    SoftwareCanvas painted() const {
        SoftwareCanvas canvas;
        calc.paint(canvas, Rect{0, 0, kWindowWidth, kWindowHeight});
        return canvas;
    }

    ManualClock clock;
    Calculator calc{clock};
};

// Everything off and every cell blank, as when the calculator is off.
TEST_F(RealPicturesTest, BlankDisplayIsIndistinguishableFromTheFace) {
    Display& d = *calc.display;
    d.cells.fill(glyph::kBlank);
    d.marks.fill(kMarkNone);
    d.shiftAnnunciator = d.statsAnnunciator = d.beginMode = d.pendAnnunciator = false;
    d.inputAnnunciator = d.batteryAnnunciator = d.statSecond = false;
    d.amortStep = d.cashFlowTag = 0;
    d.error = ErrorCode::kNone;
    EXPECT_EQ(painted().pixels(), faceOnly().pixels());
}

// With everything lit, only the display window changes.
TEST_F(RealPicturesTest, EverythingLitStaysInsideTheDisplayWindow) {
    Display& d = *calc.display;
    d.cells.fill(8);
    d.marks.fill(kMarkComma);
    d.shiftAnnunciator = d.beginMode = d.pendAnnunciator = true;
    d.inputAnnunciator = d.batteryAnnunciator = d.statSecond = true;
    d.amortStep = 4;
    d.cashFlowTag = 2;
    const SoftwareCanvas face = faceOnly();
    const SoftwareCanvas lit = painted();
    int changed = 0;
    for (int32_t y = 0; y < kWindowHeight; ++y) {
        for (int32_t x = 0; x < kWindowWidth; ++x) {
            if (lit.pixel(x, y) == face.pixel(x, y)) continue;
            ++changed;
            ASSERT_TRUE(x >= 36 && x <= 280 && y >= 59 && y <= 128) << x << "," << y;
            ASSERT_TRUE(lit.pixel(x, y) == 0 || lit.pixel(x, y) == 0xC6C6C6) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 13 * 50);  // thirteen lit eights at the very least
}

// A new display, 0.00: glyph 0 in cells 1 to 3 (all segments but the middle one) and the
// point after cell 1.
TEST_F(RealPicturesTest, NewDisplayDrawsZeroPointZeroZero) {
    const SoftwareCanvas canvas = painted();
    constexpr uint32_t kBlack = 0, kGrey = 0xC6C6C6;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t left = 38 + 18 * cell;
        const bool zero = cell >= 1 && cell <= 3;
        EXPECT_EQ(canvas.pixel(left + 5, 81), zero ? kBlack : kGrey) << "a of cell " << cell;
        EXPECT_EQ(canvas.pixel(left, 20 + 81), zero ? kBlack : kGrey) << "e of cell " << cell;
        EXPECT_EQ(canvas.pixel(left + 12, 5 + 81), zero ? kBlack : kGrey) << "b of cell " << cell;
        EXPECT_EQ(canvas.pixel(left + 5, 28 + 81), zero ? kBlack : kGrey) << "d of cell " << cell;
        EXPECT_EQ(canvas.pixel(left + 5, 14 + 81), kGrey) << "g of cell " << cell;
    }
    for (int32_t x = 70; x <= 73; ++x) {
        for (int32_t y = 110; y <= 113; ++y) {
            const bool dot = (x == 71 || x == 72) && (y == 111 || y == 112);
            EXPECT_EQ(canvas.pixel(x, y), dot ? kBlack : kGrey) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace zantor
