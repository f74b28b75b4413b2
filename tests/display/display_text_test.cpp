// The text rendering that zantor-keys prints and other tests compare with.
#include "display_fixture.h"

namespace zantor::testing {
namespace {

// Thirteen cells take codes 13 to 25, and each mark prints right after its cell's glyph, so the
// comma on cell 0 follows A and the point on cell 12 ends the line.
TEST_F(DisplayTest, LineShowsEveryGlyphAndMark) {
    display.clearEntry(false);
    for (int i = 0; i < kCellCount; ++i) display.setCell(i, 13 + i);
    display.setMark(0, kMarkComma);
    display.setMark(12, kMarkPoint);
    EXPECT_EQ(line(), "A,bCdEFHiLNPru.");
    // Codes 26 to 33 overwrite cells 0 to 7 only. The comma on cell 0 survives setCell, code 33
    // prints as 8, and the closing L is still cell 8 from the first loop.
    for (int i = 0; i < 8; ++i) display.setCell(i, 26 + i);
    EXPECT_EQ(line().substr(0, 10), "U,RYnotj8L");
}

TEST_F(DisplayTest, LineTrimsOnlyTrailingBlanks) {
    display.clearEntry(false);
    display.setCell(3, 7);
    // A mark on a blank cell makes that cell count as content: cells 4 and 5 print as spaces
    // before the comma, and only the cells after 5 are trimmed.
    display.setMark(5, kMarkComma);
    EXPECT_EQ(line(), "   7  ,");
    display.setCell(3, 99);  // no such glyph
    EXPECT_EQ(line(), "   ?  ,");
}

TEST_F(DisplayTest, TrimmedCellsDropBlanksAtBothEndsOnly) {
    std::array<char, kCellCount> text;
    display.clearEntry(false);
    for (int i = 0; i < kCellCount; ++i) display.setCell(i, glyph::kBlank);
    EXPECT_EQ(trimmedCells(display, text, '?'), "");
    display.setCell(2, 1);
    display.setCell(5, 99);  // no such glyph
    display.setCell(7, 2);
    EXPECT_EQ(trimmedCells(display, text, '?'), "1  ? 2");
    // The third argument stands in for an unknown glyph; given as a space it still holds its place
    // between 1 and 2.
    EXPECT_EQ(trimmedCells(display, text, ' '), "1    2");
    display.setCell(7, glyph::kBlank);
    EXPECT_EQ(trimmedCells(display, text, ' '), "1");
}

TEST_F(DisplayTest, ScreenLineNamesLitAnnunciatorsInDrawingOrder) {
    EXPECT_EQ(screenLine(display), " 0.00");
    // Every place lit at once: the list holds one name for each.
    display.inputAnnunciator = true;
    display.pendAnnunciator = true;
    display.beginMode = true;
    display.statsAnnunciator = true;
    display.shiftAnnunciator = true;
    display.amortStep = 3;
    display.cashFlowTag = 2;
    display.error = ErrorCode::kTvm;
    EXPECT_EQ(screenLine(display),
              " 0.00  SHIFT STATS BEGIN PEND INPUT AMORT INT C-FLOW N ERROR TVM");
    // STAT takes the ERROR label's place.
    display.statSecond = true;
    // The error is still kTvm here, so statSecond alone decides the last name.
    EXPECT_EQ(annunciatorNames(display).back(), "STAT");
}

TEST_F(DisplayTest, IndexedAnnunciatorsNameEachValue) {
    const std::pair<int, const char*> amort[] = {
        {1, "AMORT PER"}, {2, "AMORT PRIN"}, {3, "AMORT INT"}, {4, "AMORT BAL"}};
    for (const auto& [step, name] : amort) {
        display.amortStep = step;
        EXPECT_EQ(annunciatorNames(display), std::vector<std::string>{name});
    }
    // Back to 0, or the amortization name would join each single-name list below.
    display.amortStep = 0;
    const std::pair<int, const char*> errors[] = {
        {1, "ERROR TVM"}, {2, "ERROR FULL"}, {3, "ERROR STAT"}, {4, "ERROR FUNC"}};
    for (const auto& [code, name] : errors) {
        display.error = static_cast<ErrorCode>(code);
        EXPECT_EQ(annunciatorNames(display), std::vector<std::string>{name});
    }
    display.error = ErrorCode::kNone;
    display.cashFlowTag = 1;
    display.statsAnnunciator = true;
    EXPECT_EQ(annunciatorNames(display), (std::vector<std::string>{"STATS", "C-FLOW CF"}));
    // Values that name nothing show nothing.
    display.cashFlowTag = 7;
    display.amortStep = -1;
    display.error = static_cast<ErrorCode>(9);
    display.batteryAnnunciator = true;
    // STATS remains from the step above; the lit battery annunciator adds no name.
    EXPECT_EQ(annunciatorNames(display), std::vector<std::string>{"STATS"});
}

}  // namespace
}  // namespace zantor::testing
