// Construction, clearing, text messages and their time-out.
#include "display_fixture.h"
#include "test_names.h"

namespace zantor::testing {
namespace {

// The decimal point takes no cell of its own: cell 0 holds the sign, blank here, cell 1 holds the
// 0, and the point is a mark on cell 1.
TEST_F(DisplayTest, NewDisplayShowsZeroWithTwoDecimals) {
    EXPECT_EQ(line(), " 0.00");
    EXPECT_EQ(display.value, 0.0);
    EXPECT_EQ(display.marks[1], kMarkPoint);
    EXPECT_EQ(display.digits, 2);
    EXPECT_FALSE(display.entering);
    EXPECT_FALSE(display.messageShown);
    EXPECT_TRUE(annunciatorNames(display).empty());
}

// The two forms of clearEntry differ in the value. With false the cells go blank but the number
// shown before is kept, while with true the value becomes 0 as well.
TEST_F(DisplayTest, ClearEntryWithoutZeroBlanksCellsAndKeepsValue) {
    display.showValue(42.0);
    display.error = ErrorCode::kFunc;
    display.amortStep = 2;
    display.beginMode = true;
    display.clearEntry(false);
    // The line reads as empty because blanks after the last glyph are left out of it; blanks
    // before a glyph are kept, as in " 0.00".
    EXPECT_EQ(line(), "");
    for (const auto mark : display.marks) EXPECT_EQ(mark, kMarkNone);
    EXPECT_EQ(display.value, 42.0);
    // Only the annunciators of a single operation go out.
    EXPECT_EQ(display.error, ErrorCode::kNone);
    EXPECT_EQ(display.amortStep, 0);
    EXPECT_TRUE(display.beginMode);
}

// The keyed 12.5 leaves an entry under way with its length and point position counted, so the
// clear has to reset these too, or the next digit would carry on from the old entry.
TEST_F(DisplayTest, ClearEntryShowsZeroWithTheDispDecimals) {
    display.digits = 4;
    keys("12.5");
    display.clearEntry(true);
    EXPECT_EQ(line(), " 0.0000");
    EXPECT_EQ(display.value, 0.0);
    EXPECT_FALSE(display.entering);
    EXPECT_EQ(display.entryLength, 0);
    EXPECT_EQ(display.pointPosition, 0);
}

// The first clear ends the entry and spares PEND; the second finds no entry under way and takes
// PEND off. The same key therefore has two effects, told apart by whether an entry was in
// progress.
TEST_F(DisplayTest, ClearEntryKeepsPendDuringAnEntryAndRemovesItAfter) {
    display.pendAnnunciator = true;
    keys("7");
    display.clearEntry(true);
    EXPECT_TRUE(display.pendAnnunciator);
    display.clearEntry(true);
    EXPECT_FALSE(display.pendAnnunciator);
}

// The line can differ from the text, since it is read back from the glyphs and several letters
// share one: S comes back as 5 and O as 0.
struct TextCase {
    const char* text;
    const char* line;
};

class ShowTextTest : public DisplayTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ShowTextTest, ShowsEachCharacterByTheGlyphTable) {
    display.showValue(1234.5);  // marks that the text must clear
    display.showText(GetParam().text, DisplayMessage::kUnnamed);
    EXPECT_EQ(line(), GetParam().line);
    for (const auto mark : display.marks) EXPECT_EQ(mark, kMarkNone);
    EXPECT_TRUE(display.messageShown);
    // The number stays behind the text, so that it can be shown again when the message goes.
    EXPECT_EQ(display.value, 1234.5);
}

// The bytes \xff and \x80 are negative where char is signed, so they must not index a table as
// they are. Each shows as a blank and still takes up a cell, which puts the - in cell 2. The
// generated test names must differ from one another, so a new text needs one of its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShowTextTest,
    ::testing::Values(TextCase{" OFLO", " 0FL0"}, TextCase{" no Solutjon", " no 5oLutjon"},
                      TextCase{" 12  P_YR", " 12  P_YR"}, TextCase{" 1-12", " 1-12"},
                      TextCase{"", ""},
                      // Thirteen characters show; the rest are dropped.
                      TextCase{"12345678901234567890", "1234567890123"},
                      // Lower-case s has no glyph; upper-case S is the 5.
                      TextCase{"sS", " 5"},
                      // Case decides: I is 1, i the upper-left segment; R, r; O, o; N, n.
                      TextCase{"IiRrOoNnUuTt", "1iRr0oNnUutt"},
                      TextCase{"AaBbCcDdEeFf", "AAbbCCddEEFF"}, TextCase{"GgHhLlPpY", "99HHLLPPY"},
                      TextCase{"JKMQVWXZkmqv", ""}, TextCase{"\xff\x80-_", "  -_"}),
    [](const auto& info) { return nameOfText(info.param.text); });

// The text is twelve characters long with its leading blank, so the j falls in cell 9, the last n
// in cell 11, and cell 12 has to be blanked.
TEST_F(DisplayTest, SolutionMessageFillsCellsZeroToEleven) {
    display.showText(" no Solutjon", DisplayMessage::kNoSolution);
    EXPECT_EQ(display.cells[9], 32);  // the j: lower-left segment alone
    EXPECT_EQ(display.cells[11], 29);
    EXPECT_EQ(display.cells[12], glyph::kBlank);
}

// The limit is strict: at 7000 the message is 7000 - 5000 = 2000 ms old and stays, at 7001 it is
// 2001 ms old and goes. The check returns true just once, when it puts the value back.
TEST_F(DisplayTest, MessageGivesWayToTheValueOnlyAfterMoreThan2000Ms) {
    clock.set(5000);
    display.showValue(3.0);
    display.showText(" 7", DisplayMessage::kCashFlowLabel);
    EXPECT_EQ(line(), " 7");
    EXPECT_EQ(display.messageTick, 5000u);

    clock.set(7000);
    EXPECT_FALSE(display.checkMessageTimeout());
    EXPECT_EQ(line(), " 7");

    clock.set(7001);
    EXPECT_TRUE(display.checkMessageTimeout());
    EXPECT_EQ(line(), " 3.00");
    EXPECT_FALSE(display.messageShown);
    EXPECT_FALSE(display.checkMessageTimeout());
}

// The count wraps 256 ms after the message, so 2000 ms later it reads 1744. Unsigned 32-bit
// subtraction still gives 2000; in a wider type the age would come out negative and the message
// would stay.
TEST_F(DisplayTest, MessageTimeoutSurvivesTheTickCountWrapping) {
    clock.set(0xFFFFFF00u);
    display.showValue(3.0);
    display.showText(" 7", DisplayMessage::kCashFlowLabel);
    clock.set(0xFFFFFF00u + 2000u);  // wrapped past zero, exactly 2000 ms later
    EXPECT_FALSE(display.checkMessageTimeout());
    clock.advance(1);
    EXPECT_TRUE(display.checkMessageTimeout());
    EXPECT_EQ(line(), " 3.00");
}

// The message shown is recorded until the cells show anything else: a value, its time-out,
// an entry, a clear. ← on an error takes the time-out away but leaves the text and its name.
TEST_F(DisplayTest, RecordsTheMessageItShowsUntilTheCellsChange) {
    EXPECT_EQ(display.message, DisplayMessage::kNone);
    display.showValue(3.0);
    display.showText(" no Solutjon", DisplayMessage::kNoSolution);
    EXPECT_EQ(display.message, DisplayMessage::kNoSolution);
    // The error is set by hand because backspace treats a message differently when an error is on.
    display.error = ErrorCode::kTvm;
    display.backspace();
    EXPECT_EQ(display.message, DisplayMessage::kNoSolution);
    display.showValue(4.0);
    EXPECT_EQ(display.message, DisplayMessage::kNone);

    display.showText(" 12  P_YR", DisplayMessage::kPeriodsPerYear);
    clock.advance(2001);
    EXPECT_TRUE(display.checkMessageTimeout());
    EXPECT_EQ(display.message, DisplayMessage::kNone);

    display.showText(" 7", DisplayMessage::kCashFlowLabel);
    display.enterDigit(5);
    EXPECT_EQ(display.message, DisplayMessage::kNone);

    display.showText(" 1-12", DisplayMessage::kAmortRange);
    display.clearEntry(true);
    EXPECT_EQ(display.message, DisplayMessage::kNone);

    // An overflow shows its text through showValue itself.
    display.showValue(std::numeric_limits<double>::infinity());
    // The name has to be recorded after showValue drops the previous message, or the overflow text
    // would be left without one.
    EXPECT_EQ(display.message, DisplayMessage::kOverflow);
}

// A display whose cells were read back from a saved text names their message from them.
TEST_F(DisplayTest, NamesTheMessageOfCellsReadBack) {
    // Letters cannot be told from digits here, as the O of OFLO is held as the glyph of 0. In
    // "-3--1" the first and last hyphens are signs and the middle one separates the range.
    const struct {
        const char* text;
        DisplayMessage message;
    } kCases[] = {
        {" OFLO", DisplayMessage::kOverflow},
        {" no Solutjon", DisplayMessage::kNoSolution},
        {" 12  P_YR", DisplayMessage::kPeriodsPerYear},
        {" 1-12", DisplayMessage::kAmortRange},
        {"-3--1", DisplayMessage::kAmortRange},
        {" 14", DisplayMessage::kCashFlowLabel},
        {" 666666666666", DisplayMessage::kAllDigits},
        {"-066666666666", DisplayMessage::kAllDigits},
        {" HELP", DisplayMessage::kUnnamed},
        {"", DisplayMessage::kUnnamed},
    };
    for (const auto& c : kCases) {
        // Passing kNone leaves the cells as the only source for the name expected below.
        display.showText(c.text, DisplayMessage::kNone);
        display.nameMessageFromCells();
        EXPECT_EQ(display.message, c.message) << '"' << c.text << '"';
    }
    display.showValue(12.0);  // a number is no text, whatever digits it shows
    display.nameMessageFromCells();
    EXPECT_EQ(display.message, DisplayMessage::kNone);
}

// The time-out depends on messageShown and not on the text in the cells, so clearing the flag
// keeps the text up however long the clock runs.
TEST_F(DisplayTest, TextThatStaysIsNeverTimedOut) {
    display.showValue(3.0);
    display.showText(" 1-12", DisplayMessage::kAmortRange);
    display.messageShown = false;
    clock.advance(100000);
    EXPECT_FALSE(display.checkMessageTimeout());
    EXPECT_EQ(line(), " 1-12");
}

// Valid indexes are 0 to 12, so 13 is the first one past the end. Whole rows are compared, to
// catch a store that lands in some other cell.
TEST_F(DisplayTest, StoresOutsideTheCellsAreDiscarded) {
    const auto cells = display.cells;
    const auto marks = display.marks;
    for (const int index : {-1, 13, 14, 1000, -1000}) {
        display.setCell(index, 8);
        display.setMark(index, kMarkComma);
    }
    EXPECT_EQ(display.cells, cells);
    EXPECT_EQ(display.marks, marks);
    // The last cell must still accept a store, which shows that the bound is not one too low.
    display.setCell(12, 8);
    display.setMark(12, kMarkComma);
    EXPECT_EQ(display.cells[12], 8);
    EXPECT_EQ(display.marks[12], kMarkComma);
}

}  // namespace
}  // namespace zantor::testing
