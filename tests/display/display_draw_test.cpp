// Display::draw against synthetic pictures: every lit part lands at its place, from the right
// row of its bitmap, and nothing else is touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/display.h"
#include "frontends/common/software_canvas.h"
#include "support/display_fixtures.h"

namespace zantor {
namespace {

using testing::displayResources;
using testing::FakeResources;
using testing::glyphColor;
using testing::labelColor;
using testing::RecordingCanvas;

constexpr uint32_t kUntouched = 0x777777;

// Each test lights parts of `display`, paints the same parts into `expected`, then calls
// drawAndCompare(). Later expect calls overwrite earlier ones, so where parts overlap they must
// follow the drawing order.
class DisplayDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(display.loadBitmaps(resources));
        // A new Display already holds 0.00 in its cells and a point in its marks, so both are
        // cleared to give every test a blank start.
        display.cells.fill(glyph::kBlank);
        display.marks.fill(kMarkNone);
        display.error = ErrorCode::kNone;
    }

    // What the canvas must show: untouched but for the 13 cells, which are always drawn.
    void expectCells() {
        for (int i = 0; i < kCellCount; ++i) {
            const int code = display.cells[i];
            // Cells are 14 by 32 pixels at a pitch of 18, which leaves a gap of 4 columns for the
            // marks. Cell 12 covers columns 254 to 267.
            fillExpected(Rect{38 + 18 * i, 81, 52 + 18 * i, 113},
                         [code](int32_t, int32_t) { return glyphColor(code); });
        }
    }
    // `sourceY` is the first bitmap row to show. Bitmaps that stack several labels use 16 rows for
    // each, so the label with index 4 starts at row 64.
    void expectLabel(const Rect& place, int id, int32_t sourceY) {
        fillExpected(place, [&](int32_t x, int32_t y) {
            return labelColor(id, x - place.left, y - place.top + sourceY);
        });
    }
    // There is no bounds check, so `r` must lie inside the window; a column past the right edge
    // would land in the next row of `expected`.
    void fillExpected(const Rect& r, const std::function<uint32_t(int32_t, int32_t)>& color) {
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) expected[y * kWindowWidth + x] = color(x, y);
        }
    }
    void expectBlack(int32_t x, int32_t y) { expected[y * kWindowWidth + x] = 0; }

    void drawAndCompare() {
        SoftwareCanvas canvas(kWindowWidth, kWindowHeight, kUntouched);
        display.draw(canvas);
        int reported = 0;
        for (int32_t y = 0; y < kWindowHeight; ++y) {
            for (int32_t x = 0; x < kWindowWidth; ++x) {
                const uint32_t want = expected[y * kWindowWidth + x];
                // The counter advances only on a mismatch, so at most 8 pixels are printed even
                // when a whole label is misplaced.
                if (canvas.pixel(x, y) != want && reported++ < 8) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                                  << canvas.pixel(x, y) << ", want " << want;
                }
            }
        }
    }

    // Must stay above `display`: members are initialised in declaration order, and `display` is
    // constructed from the clock.
    ManualClock clock;
    Display display{clock};
    FakeResources resources = displayResources();
    std::vector<uint32_t> expected =
        std::vector<uint32_t>(size_t{kWindowWidth} * kWindowHeight, kUntouched);
};

TEST_F(DisplayDrawTest, NothingLitDrawsOnlyBlankCells) {
    expectCells();
    drawAndCompare();
}

TEST_F(DisplayDrawTest, EachCellShowsItsGlyph) {
    // Gives codes 7, 9, and so on up to 31, so no two cells share a glyph and a swapped or shifted
    // cell shows up.
    for (int i = 0; i < kCellCount; ++i) display.cells[i] = static_cast<GlyphCode>(i * 2 + 7);
    expectCells();
    drawAndCompare();
}

TEST_F(DisplayDrawTest, ANewDisplayShowsZeroPointZeroZero) {
    // `fresh` never loads pictures. Only its starting cells and marks are taken over into the
    // fixture's display, which can draw them.
    Display fresh(clock);
    display.cells = fresh.cells;
    display.marks = fresh.marks;
    const GlyphCode want[kCellCount] = {10, 0, 0, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(display.cells[i], want[i]) << "cell " << i;
    expectCells();
    // The point belongs to cell 1: its left column is 53 + 18 * 1 = 71, and it is 2 by 2 pixels.
    for (int32_t x : {71, 72}) {
        for (int32_t y : {111, 112}) expectBlack(x, y);
    }
    drawAndCompare();
}

struct MarkCase {
    int cell;
    int mark;
    std::vector<Point> black;
};

class MarkDrawTest : public DisplayDrawTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkDrawTest, DotAndCommaTail) {
    display.marks[GetParam().cell] = static_cast<SeparatorMark>(GetParam().mark);
    expectCells();
    for (Point p : GetParam().black) expectBlack(p.x, p.y);
    drawAndCompare();
}

// A point's left column is 53 + 18 * cell, so cell 12 gives 269. A comma adds one tail pixel, one
// column left of the point and one row below it. Both lie in the gap right of the cell or under
// it, so they never cover glyph pixels.
INSTANTIATE_TEST_SUITE_P(
    Marks, MarkDrawTest,
    ::testing::Values(
        MarkCase{1, kMarkPoint, {{71, 111}, {72, 111}, {71, 112}, {72, 112}}},
        MarkCase{1, kMarkComma, {{71, 111}, {72, 111}, {71, 112}, {72, 112}, {70, 113}}},
        MarkCase{0, kMarkComma, {{53, 111}, {54, 111}, {53, 112}, {54, 112}, {52, 113}}},
        MarkCase{12, kMarkPoint, {{269, 111}, {270, 111}, {269, 112}, {270, 112}}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) {
        return (info.param.mark == kMarkPoint ? "PointAfterCell" : "CommaAfterCell") +
               std::to_string(info.param.cell);
    });

// `light` switches on one state of the display; `place` is where its label must appear, and
// `sourceY` the row of bitmap `id` it must start from.
struct LabelCase {
    const char* name;
    std::function<void(Display&)> light;
    Rect place;
    int id;
    int32_t sourceY;
};

class LabelDrawTest : public DisplayDrawTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelDrawTest, LandsAtItsPlaceFromItsRow) {
    GetParam().light(display);
    expectCells();
    expectLabel(GetParam().place, GetParam().id, GetParam().sourceY);
    drawAndCompare();
}

// The six annunciators have a bitmap each and start at row 0. AMORT, C-FLOW and ERROR pick a row
// by value times 16: amortStep 4 gives 64 and cashFlowTag 2 gives 32.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelDrawTest,
    ::testing::Values(
        LabelCase{"Shift",
                  [](Display& d) { d.shiftAnnunciator = true; },
                  {40, 117, 76, 126},
                  IDB_SHIFT,
                  0},
        LabelCase{"Stats",
                  [](Display& d) { d.statsAnnunciator = true; },
                  {73, 117, 111, 126},
                  IDB_STATS,
                  0},
        LabelCase{
            "Begin", [](Display& d) { d.beginMode = true; }, {117, 117, 157, 126}, IDB_BEGIN, 0},
        LabelCase{"Pend",
                  [](Display& d) { d.pendAnnunciator = true; },
                  {161, 117, 197, 126},
                  IDB_PEND,
                  0},
        LabelCase{"Input",
                  [](Display& d) { d.inputAnnunciator = true; },
                  {200, 117, 240, 126},
                  IDB_INPUT,
                  0},
        LabelCase{"Battery",
                  [](Display& d) { d.batteryAnnunciator = true; },
                  {245, 117, 274, 126},
                  IDB_BATTERY,
                  0},
        LabelCase{
            "AmortPer", [](Display& d) { d.amortStep = 1; }, {45, 62, 104, 78}, IDB_AMORT, 16},
        LabelCase{
            "AmortBal", [](Display& d) { d.amortStep = 4; }, {45, 62, 104, 78}, IDB_AMORT, 64},
        LabelCase{"CashFlowCf",
                  [](Display& d) { d.cashFlowTag = 1; },
                  {125, 62, 180, 78},
                  IDB_CASHFLOW,
                  16},
        LabelCase{"CashFlowN",
                  [](Display& d) { d.cashFlowTag = 2; },
                  {125, 62, 180, 78},
                  IDB_CASHFLOW,
                  32},
        LabelCase{"ErrorTvm",
                  [](Display& d) { d.error = ErrorCode::kTvm; },
                  {202, 62, 262, 78},
                  IDB_ERROR,
                  16},
        LabelCase{"ErrorFunc",
                  [](Display& d) { d.error = ErrorCode::kFunc; },
                  {202, 62, 262, 78},
                  IDB_ERROR,
                  64},
        LabelCase{"StatOverError",
                  [](Display& d) {
                      // The error alone would select row 64. With statSecond also set, row 80 must
                      // appear at the same place, just as it does without an error.
                      d.error = ErrorCode::kFunc;
                      d.statSecond = true;
                  },
                  {202, 62, 262, 78},
                  IDB_ERROR,
                  80},
        LabelCase{"StatAlone",
                  [](Display& d) { d.statSecond = true; },
                  {202, 62, 262, 78},
                  IDB_ERROR,
                  80}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(DisplayDrawTest, EverythingLitAtOnce) {
    display.shiftAnnunciator = true;  // drawn first, so STATS covers the shared columns
    display.statsAnnunciator = true;
    display.beginMode = display.pendAnnunciator = display.inputAnnunciator = true;
    display.batteryAnnunciator = true;
    display.amortStep = 2;
    display.cashFlowTag = 1;
    display.error = ErrorCode::kStat;
    display.cells.fill(8);
    display.marks.fill(kMarkComma);
    expectCells();
    // SHIFT ends at column 75 and STATS begins at 73, so this must come before the STATS line for
    // columns 73 to 75 to hold STATS pixels.
    expectLabel({40, 117, 76, 126}, IDB_SHIFT, 0);
    expectLabel({73, 117, 111, 126}, IDB_STATS, 0);
    expectLabel({117, 117, 157, 126}, IDB_BEGIN, 0);
    expectLabel({161, 117, 197, 126}, IDB_PEND, 0);
    expectLabel({200, 117, 240, 126}, IDB_INPUT, 0);
    expectLabel({245, 117, 274, 126}, IDB_BATTERY, 0);
    expectLabel({45, 62, 104, 78}, IDB_AMORT, 32);
    expectLabel({125, 62, 180, 78}, IDB_CASHFLOW, 16);
    expectLabel({202, 62, 262, 78}, IDB_ERROR, 48);
    for (int i = 0; i < kCellCount; ++i) {
        // Same geometry as the single-mark cases: a 2 by 2 point and the comma's tail at its lower
        // left, here for all 13 cells.
        const int32_t x = 53 + 18 * i;
        for (Point p : {Point{x, 111}, Point{x + 1, 111}, Point{x + 1, 112}, Point{x, 112},
                        Point{x - 1, 113}}) {
            expectBlack(p.x, p.y);
        }
    }
    drawAndCompare();
}

// Values no key sets still draw nothing outside the strips and read nothing out of range.
TEST_F(DisplayDrawTest, CodesOutsideTheStripsDrawNothingThere) {
    display.cells[0] = -1;
    // The count itself is the first code past the last glyph, so this checks the upper edge as -1
    // checks the lower one.
    display.cells[5] = glyph::kCount;
    display.amortStep = INT32_MAX;
    display.cashFlowTag = -3;
    display.error = static_cast<ErrorCode>(INT32_MIN);
    // This also paints something for the two invalid codes; the next two calls put the background
    // back at cell 0 (column 38) and cell 5 (38 + 18 * 5 = 128).
    expectCells();
    fillExpected(Rect{38, 81, 52, 113}, [](int32_t, int32_t) { return kUntouched; });
    fillExpected(Rect{128, 81, 142, 113}, [](int32_t, int32_t) { return kUntouched; });
    drawAndCompare();
}

// The glyph section is made once per draw, inside the display palette, and torn down after.
TEST_F(DisplayDrawTest, CellsAreCopiedInsideOnePaletteSelection) {
    display.cells[3] = 5;
    display.marks[3] = kMarkPoint;
    RecordingCanvas canvas;
    display.draw(canvas);
    // The section holds the whole glyph strip: 476 pixels are 34 glyphs of 14, each 32 high.
    std::vector<std::string> want = {"select 256 foreground", "realize", "begin 476x32"};
    for (int i = 0; i < kCellCount; ++i) {
        const int32_t left = 38 + 18 * i;
        // The source column is the glyph code times 14: glyph 5 starts at 70 and the blank, code
        // 10, at 140.
        want.push_back("copy " + std::to_string(left) + ",81," + std::to_string(left + 14) +
                       ",113 from " + std::to_string(i == 3 ? 70 : 140) + ",0");
        // The calls are compared as an ordered list, so the point's four pixels must follow the
        // copy of their own cell directly, clockwise from the top left.
        if (i == 3) {
            for (const char* p :
                 {"black 107,111", "black 108,111", "black 108,112", "black 107,112"}) {
                want.push_back(p);
            }
        }
    }
    want.push_back("end");
    want.push_back("restore foreground");
    EXPECT_EQ(canvas.calls, want);
}

// "end" and "restore foreground" are expected even though the section failed. The comma is set so
// that a mark drawn without its cell would show up as extra "black" calls.
TEST_F(DisplayDrawTest, FailedSectionDrawsNoCellsButCleansUp) {
    display.marks[3] = kMarkComma;
    RecordingCanvas canvas;
    canvas.sectionsFail = true;
    display.draw(canvas);
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"select 256 foreground", "realize", "begin 476x32", "end",
                                        "restore foreground"}));
}

// Marks need no bitmap, yet they must stay away too, and not even a palette may be selected while
// no pictures are loaded.
TEST(DisplayWithoutPictures, DrawsNothingAtAll) {
    ManualClock clock;
    Display display(clock);
    display.shiftAnnunciator = display.batteryAnnunciator = true;
    display.amortStep = 1;
    display.error = ErrorCode::kFull;
    display.marks.fill(kMarkComma);
    RecordingCanvas canvas;
    display.draw(canvas);
    EXPECT_TRUE(canvas.calls.empty());
}

struct Picture {
    int id;
    const char* name;
};

class LoadBitmapsTest : public ::testing::TestWithParam<Picture> {};

// Whichever picture is missing, loading fails and keeps none of the others.
TEST_P(LoadBitmapsTest, OneMissingFreesEverything) {
    ManualClock clock;
    Display display(clock);
    FakeResources resources = displayResources();
    resources.remove(GetParam().id);
    EXPECT_FALSE(display.loadBitmaps(resources));
    EXPECT_FALSE(display.glyphBitmap);
    EXPECT_FALSE(display.displayPalette);
    for (const BitmapCopy& copy : display.annunciatorBitmaps) EXPECT_FALSE(copy);
    EXPECT_FALSE(display.amortBitmap);
    EXPECT_FALSE(display.cashFlowBitmap);
    EXPECT_FALSE(display.errorBitmap);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, LoadBitmapsTest,
    ::testing::Values(Picture{IDB_GLYPHS, "Glyphs"}, Picture{IDB_SHIFT, "Shift"},
                      Picture{IDB_STATS, "Stats"}, Picture{IDB_BEGIN, "Begin"},
                      Picture{IDB_PEND, "Pend"}, Picture{IDB_INPUT, "Input"},
                      Picture{IDB_BATTERY, "Battery"}, Picture{IDB_AMORT, "Amort"},
                      Picture{IDB_CASHFLOW, "CashFlow"}, Picture{IDB_ERROR, "Error"}),
    [](const ::testing::TestParamInfo<Picture>& info) {
        return std::string("Without") + info.param.name;
    });

TEST(LoadBitmaps, TakesEachPictureToItsPlaceAndFreesTwiceHarmlessly) {
    ManualClock clock;
    Display display(clock);
    FakeResources resources = displayResources();
    ASSERT_TRUE(display.loadBitmaps(resources));
    EXPECT_EQ(display.glyphBitmap.width(), 476);
    EXPECT_EQ(display.displayPalette.entries.size(), 256u);
    // In the order SHIFT, STATS, BEGIN, PEND, INPUT, BATTERY; each width equals that of the
    // label's place on the window, such as 76 - 40 = 36 for SHIFT.
    const int32_t widths[6] = {36, 38, 40, 36, 40, 29};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(display.annunciatorBitmaps[i].width(), widths[i]);
    // The heights are whole labels of 16 rows: 5 for AMORT, 3 for C-FLOW and 6 for ERROR, whose
    // last one is the STAT label at row 80.
    EXPECT_EQ(display.amortBitmap.height(), 80);
    EXPECT_EQ(display.cashFlowBitmap.height(), 48);
    EXPECT_EQ(display.errorBitmap.height(), 96);
    display.freeBitmaps();
    // The second call meets members that are already empty and must leave them so.
    display.freeBitmaps();
    EXPECT_FALSE(display.glyphBitmap);
    EXPECT_FALSE(display.errorBitmap);
    EXPECT_FALSE(display.displayPalette);
}

}  // namespace
}  // namespace zantor
