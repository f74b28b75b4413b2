// Keying numbers in: digits, point, exponent, sign, backspace and the mark swap.
#include <cmath>

#include "display_fixture.h"
#include "test_names.h"

namespace zantor::testing {
namespace {

struct EntryCase {
    const char* keys;
    const char* line;  // as zantor-keys prints it; '_' is the cursor
    double read;       // readValue(false) afterwards
};

class EntryTest : public DisplayTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, BuildsTheCellsAndReadsThemBack) {
    keys(GetParam().keys);
    EXPECT_EQ(line(), GetParam().line) << "keys " << GetParam().keys;
    const double read = display.readValue(false);
    EXPECT_EQ(read, GetParam().read) << "keys " << GetParam().keys;
    EXPECT_EQ(std::signbit(read), std::signbit(GetParam().read)) << "keys " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryTest,
    ::testing::Values(
        EntryCase{"1234", " 1,234_", 1234}, EntryCase{"1234567", " 1,234,567_", 1234567},
        // Group marks stay once the point is keyed; the point goes on the last digit.
        EntryCase{"1234567.", " 1,234,567._", 1234567},
        EntryCase{"1234567.89", " 1,234,567.89_", 1234567.89}, EntryCase{"007", " 007_", 7},
        EntryCase{".", " 0._", 0}, EntryCase{".5", " 0.5_", 0.5},
        EntryCase{"1.2.3", " 1.23_", 1.23},
        // Twelve digits fill the cells and the cursor falls off; a thirteenth is dropped.
        EntryCase{"123456789012", " 123,456,789,012", 123456789012},
        EntryCase{"1234567890123", " 123,456,789,012", 123456789012}, EntryCase{"E", " 1E_", 1},
        EntryCase{"5E123", " 5E123_", 5e123}, EntryCase{"5E1234", " 5E123_", 5e123},
        EntryCase{"1E05", " 1E05_", 1e5}, EntryCase{"5Es123", " 5E-123_", 5e-123},
        EntryCase{"1Ess", " 1E_", 1}, EntryCase{"1.5E", " 1.5E_", 1.5},
        EntryCase{"1.5Es", " 1.5E-_", 1.5}, EntryCase{"1.5E2.", " 1.5E2_", 150},
        EntryCase{"1E2E3", " 1E23_", 1e23},
        // After E, +/- changes only the exponent's sign.
        EntryCase{"5sE2", "-5E2_", -500}, EntryCase{"5sE2s", "-5E-2_", -0.05},
        EntryCase{"1234.5E7s", " 1,234.5E-7_", 0.00012345},
        // Ten digits, E and its minus fill all twelve cells; no exponent digit fits.
        EntryCase{"1234567890Es5", " 1,234,567,890E-", 1234567890},
        // After eleven characters E shows in cell 12 and no digit follows it.
        EntryCase{"12345678901E5", " 12,345,678,901E", 12345678901},
        // Twelve characters leave no room for the exponent's minus.
        EntryCase{"1234567890E1s", " 1,234,567,890E1", 1234567890e1},
        // Past the double range the exponent overflows to infinity or underflows to zero.
        EntryCase{"1E999", " 1E999_", HUGE_VAL}, EntryCase{"1Es999", " 1E-999_", 0.0},
        EntryCase{"0s", "-0_", -0.0}, EntryCase{"s", " 0.00", 0.0},
        // Backspace: the point alone first, then digits, then zero ends the entry.
        EntryCase{"12.<", " 12_", 12}, EntryCase{"12.<<", " 1_", 1},
        EntryCase{"12.<<<", " 0.00", 0}, EntryCase{"1234<", " 123_", 123},
        EntryCase{"12345<", " 1,234_", 1234}, EntryCase{"1.25<", " 1.2_", 1.2},
        EntryCase{"5Es3<", " 5E-_", 5}, EntryCase{"5Es3<<", " 5E_", 5},
        EntryCase{"5Es3<<<2", " 52_", 52}, EntryCase{"5Es3<<<", " 5_", 5},
        // The mark swap exchanges point and comma, on the cells and for what follows.
        EntryCase{"1234.5,", " 1.234,5_", 1234.5}, EntryCase{",1234.5", " 1.234,5_", 1234.5},
        EntryCase{"123456789012.,", " 123.456.789.012,", 123456789012},
        EntryCase{"1234.5,,", " 1,234.5_", 1234.5}),
    [](const auto& info) { return nameOfText(info.param.keys); });

TEST_F(DisplayTest, EntryReplacesAShownResultAndItsSign) {
    display.showValue(-98.76);
    keys("5");
    EXPECT_EQ(line(), " 5_");
    EXPECT_TRUE(display.entering);
}

TEST_F(DisplayTest, EntryDigitEndsAMessageWithoutRestoringTheValue) {
    display.showValue(3.0);
    display.showText(" 7", DisplayMessage::kCashFlowLabel);
    keys("4");
    EXPECT_FALSE(display.messageShown);
    EXPECT_EQ(line(), " 4_");
    clock.advance(5000);
    EXPECT_FALSE(display.checkMessageTimeout());
}

TEST_F(DisplayTest, ExponentSignTogglesKeepTheCountersInStep) {
    keys("1Ess");
    EXPECT_EQ(display.entryLength, 2);
    EXPECT_EQ(display.exponentPosition, 2);
    EXPECT_FALSE(display.exponentNegative);
    keys("s");
    EXPECT_EQ(display.entryLength, 3);
    EXPECT_TRUE(display.exponentNegative);
}

TEST_F(DisplayTest, BackspaceFirstClearsAnErrorThenWorksOnTheCells) {
    keys("12");
    display.error = ErrorCode::kFunc;
    display.statSecond = true;
    display.backspace();
    EXPECT_EQ(display.error, ErrorCode::kNone);
    EXPECT_FALSE(display.statSecond);
    EXPECT_EQ(line(), " 12_");
    display.backspace();
    EXPECT_EQ(line(), " 1_");
}

TEST_F(DisplayTest, BackspaceOnAShownResultShowsZero) {
    display.showValue(55.5);
    display.backspace();
    EXPECT_EQ(line(), " 0.00");
    EXPECT_EQ(display.value, 0.0);
    EXPECT_FALSE(display.entering);
}

TEST_F(DisplayTest, SignChangeOnAResultNegatesTheNumberAsDisplayed) {
    display.showValue(2.0 / 3.0);
    display.changeSign();
    EXPECT_EQ(line(), "-0.67");
    EXPECT_TRUE(display.entering);
    EXPECT_EQ(display.readValue(false), -0.67);
    // The next digit starts a new number with a blank sign.
    keys("4");
    EXPECT_EQ(line(), " 4_");
}

TEST_F(DisplayTest, SignChangeDuringAMessageNegatesTheValueNotTheText) {
    display.showValue(3.0);
    display.showText("-1-12", DisplayMessage::kAmortRange);
    display.changeSign();
    EXPECT_EQ(line(), "-3.00");
    EXPECT_FALSE(display.messageShown);
    EXPECT_EQ(display.readValue(false), -3.0);
}

// A text that stays (the amortization range) has no sign cell either, though no time-out
// runs for it; and the text a cleared error leaves behind is still no number.
TEST_F(DisplayTest, SignChangeOnATextThatStaysNegatesTheValueNotTheText) {
    display.showValue(3.0);
    display.showText(" 1-12", DisplayMessage::kAmortRange);
    display.messageShown = false;
    display.changeSign();
    EXPECT_EQ(line(), "-3.00");
    EXPECT_EQ(display.readValue(false), -3.0);

    display.showValue(4.0);
    display.showText(" no Solutjon", DisplayMessage::kNoSolution);
    display.error = ErrorCode::kTvm;
    display.backspace();  // takes the error and the message flag away, the text stays
    display.changeSign();
    EXPECT_EQ(line(), "-4.00");
    EXPECT_EQ(display.readValue(false), -4.0);
}

TEST_F(DisplayTest, SignChangeOnAShownZeroChangesNothingEvenDuringAMessage) {
    display.showText(" no Solutjon", DisplayMessage::kNoSolution);
    display.changeSign();
    EXPECT_EQ(line(), " no 5oLutjon");
    EXPECT_TRUE(display.messageShown);
    EXPECT_FALSE(display.entering);
}

TEST_F(DisplayTest, ReadingAnEntryEndsItsCountingButKeepsTheCells) {
    keys("12.5");
    EXPECT_EQ(display.readValue(false), 12.5);
    EXPECT_TRUE(display.entering);
    EXPECT_EQ(display.entryLength, 0);
    EXPECT_EQ(display.pointPosition, 0);
    EXPECT_EQ(line(), " 12.5_");
    EXPECT_EQ(display.readValue(false), 12.5);
    keys("3");
    EXPECT_EQ(line(), " 3_");
}

}  // namespace
}  // namespace zantor::testing
