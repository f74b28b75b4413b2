// The machine's pictures: loading and unloading them, and painting face, display and held key.
#include <gtest/gtest.h>

#include "engine/calculator.h"
#include "frontends/common/software_canvas.h"
#include "support/display_fixtures.h"

namespace zantor {
namespace {

using testing::displayResources;
using testing::FakeResources;
using testing::glyphColor;
using testing::makeDib;

// A face whose every pixel differs from its neighbours above and to the left.
uint32_t faceColor(int32_t x, int32_t y) {
    return 0x0A0000u | static_cast<uint8_t>(x * 7 + y * 3);
}
std::vector<uint8_t> patternFace() {
    std::vector<uint32_t> colors(256);
    for (uint32_t i = 0; i < 256; ++i) colors[i] = 0x0A0000u | i;
    return makeDib(kWindowWidth, kWindowHeight, colors,
                   [](int32_t x, int32_t y) { return static_cast<uint8_t>(x * 7 + y * 3); });
}

FakeResources allPictures() {
    FakeResources resources = displayResources();
    resources.add(IDB_FACE, patternFace());
    return resources;
}

class NullHost : public WindowHost {
  public:
    void deactivate() override {}
    void requestClose() override {}
};

void expectNothingHeld(const Calculator& calc) {
    EXPECT_FALSE(calc.display);
    EXPECT_FALSE(calc.face);
    EXPECT_FALSE(calc.palette);
    EXPECT_EQ(calc.window, nullptr);
}

TEST(CalculatorLoad, TakesTheFaceItsPaletteAndTheDisplay) {
    ManualClock clock;
    Calculator calc(clock);
    ASSERT_TRUE(calc.load(allPictures()));
    EXPECT_EQ(calc.face.width(), kWindowWidth);
    EXPECT_EQ(calc.palette.entries.size(), 256u);
    ASSERT_TRUE(calc.display);
    EXPECT_TRUE(calc.display->glyphBitmap);
    EXPECT_TRUE(calc.display->errorBitmap);
}

TEST(CalculatorLoad, FailsWithEverythingReleased) {
    struct Case {
        const char* what;
        int missing;
    };
    for (Case c :
         {Case{"face", IDB_FACE}, Case{"battery", IDB_BATTERY}, Case{"glyphs", IDB_GLYPHS}}) {
        ManualClock clock;
        Calculator calc(clock);
        NullHost host;
        calc.setWindow(&host);
        FakeResources resources = allPictures();
        resources.remove(c.missing);
        EXPECT_FALSE(calc.load(resources)) << c.what;
        expectNothingHeld(calc);
        calc.unload();  // after a failed load, still harmless
        expectNothingHeld(calc);
    }
}

TEST(CalculatorUnload, TwiceIsTheSameAsOnce) {
    ManualClock clock;
    Calculator calc(clock);
    calc.unload();  // holding nothing yet
    ASSERT_TRUE(calc.load(allPictures()));
    NullHost host;
    calc.setWindow(&host);
    calc.unload();
    expectNothingHeld(calc);
    calc.unload();
    expectNothingHeld(calc);
}

class PaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(calc.load(resources));
        // A display showing nothing but blank cells.
        calc.display->cells.fill(glyph::kBlank);
        calc.display->marks.fill(kMarkNone);
    }
    SoftwareCanvas painted() const {
        SoftwareCanvas canvas(kWindowWidth, kWindowHeight, 0x777777);
        calc.paint(canvas, Rect{0, 0, kWindowWidth, kWindowHeight});
        return canvas;
    }
    static bool inCell(int32_t x, int32_t y) {
        return y >= 81 && y < 113 && x >= 38 && x < 268 && (x - 38) % 18 < 14;
    }

    FakeResources resources = allPictures();
    ManualClock clock;
    Calculator calc{clock};
};

// The face covers the whole window, and the display is drawn over it, not under it.
TEST_F(PaintTest, FaceThenDisplay) {
    SoftwareCanvas canvas = painted();
    for (int32_t y = 0; y < kWindowHeight; ++y) {
        for (int32_t x = 0; x < kWindowWidth; ++x) {
            const uint32_t want = inCell(x, y) ? glyphColor(glyph::kBlank) : faceColor(x, y);
            ASSERT_EQ(canvas.pixel(x, y), want) << x << "," << y;
        }
    }
}

// A held key is drawn one pixel lower; its top row keeps the face; released, it is back.
TEST_F(PaintTest, HeldKeyOnePixelLowerUntilReleased) {
    const Rect key = keyRect(calc.keys, key::k5);
    ASSERT_TRUE(calc.pressAt(key.left + 3, key.top + 3));
    const SoftwareCanvas held = painted();
    calc.keyDown = false;  // the same machine with the key not drawn
    const SoftwareCanvas up = painted();
    calc.keyDown = true;
    for (int32_t y = 0; y < kWindowHeight; ++y) {
        for (int32_t x = 0; x < kWindowWidth; ++x) {
            const bool lowered = x >= key.left && x < key.right && y > key.top && y <= key.bottom;
            ASSERT_EQ(held.pixel(x, y), lowered ? faceColor(x, y - 1) : up.pixel(x, y))
                << x << "," << y;
        }
    }
    ASSERT_TRUE(calc.releaseKey());
    EXPECT_EQ(painted().pixels(), up.pixels());
}

// Typed keys never show a pressed key, even while the mouse holds another.
TEST_F(PaintTest, KeyboardPressesDrawNoHeldKey) {
    const Rect held = keyRect(calc.keys, key::k5);
    ASSERT_TRUE(calc.pressAt(held.left + 3, held.top + 3));
    calc.pressCommand(IDM_KEY_FIRST + key::k2);
    EXPECT_FALSE(calc.keyDown);
    const SoftwareCanvas canvas = painted();
    for (const Rect& key : {held, keyRect(calc.keys, key::k2)}) {
        for (int32_t y = key.top; y <= key.bottom; ++y) {
            for (int32_t x = key.left; x < key.right; ++x) {
                ASSERT_EQ(canvas.pixel(x, y), faceColor(x, y)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zantor
