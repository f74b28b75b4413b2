// The clipboard's number texts: what Ctrl+C copies from the display, and what Ctrl+V keys in
// from a text, or refuses without changing anything.
#include "frontends/common/clipboard_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "display/display_text.h"
#include "frontends/common/keyboard_map.h"
#include "support/calculator_fixture.h"
#include "support/copied_picture.h"

namespace zantor {
namespace {

// A second machine beside a test's own, keyed by hand.
struct Machine {
    Machine() { calc.loadWithoutPictures(); }
    // Keys in the tokens, separated by blanks, and gives the screen after the last one. A sequence
    // that runKeys does not take fails the test here, so a misspelt token does not pass as a wrong
    // display.
    std::string keys(std::string_view sequence) {
        EXPECT_TRUE(runKeys(calc, clock, sequence)) << sequence;
        return screen();
    }
    std::string screen() const { return screenLine(*calc.display); }
    // Must stand before calc: members are initialised in the order of declaration, and calc is
    // built from the clock.
    ManualClock clock;
    Calculator calc{clock};
};

// One case: the keys pressed on a fresh machine and the exact text the copy must give. The name
// becomes part of the test's name, so it is made of letters and digits.
struct CopyCase {
    const char* name;
    const char* keys;
    const char* copied;
};

class CopyText : public CalculatorTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyText, CopiesTheDisplayedNumber) {
    const CopyCase& c = GetParam();
    keys(c.keys);
    // The screen is taken before the copy and compared after it: copying must leave the display as
    // it was, even halfway through an entry.
    const std::string before = screen();
    EXPECT_EQ(copyText(display()).view(), c.copied) << before;
    EXPECT_EQ(screen(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Display, CopyText,
    ::testing::Values(CopyCase{"ZeroAtStart", "", "0.00"},
                      CopyCase{"NegativeWithGroupMarks", "1199.1 +/- =", "-1199.10"},
                      CopyCase{"ExponentShown", "1.2 E 100 =", "1.20E100"},
                      CopyCase{"SmallExponentShown", "1.2345 E 15 +/- +/- =", "1.23E15"},
                      CopyCase{"NegativeExponentShown", "1.2345 E 15 +/- =", "1.23E-15"},
                      CopyCase{"EntryWithExponent", "1234.5 E 7 +/-", "1234.5E-7"},
                      CopyCase{"EntryWithHalfAnExponent", "1.5 E", "1.5"},
                      CopyCase{"EntryWithHalfANegativeExponent", "1.5 E +/-", "1.5"},
                      CopyCase{"EntryEndingInThePoint", "12 .", "12"},
                      CopyCase{"BarePointBeforeTheExponent", ". E 6", "0E6"},
                      CopyCase{"BarePointOfAResultBeforeTheExponent", "DISP 0 1 E 13 =", "1E13"},
                      CopyCase{"NegativeZeroKeyed", "0 +/-", "-0"},
                      CopyCase{"RoundedToDisp", "2 / 3 =", "0.67"},
                      CopyCase{"DispFour", "DISP 4 2 / 3 =", "0.6667"},
                      CopyCase{"CommaForThePoint", "./, 1234.5 =", "1234.50"},
                      CopyCase{"TwelveIntegerDigits", "123456789012 =", "123456789012"},
                      CopyCase{"IntegerPartCutAtTwelve",
                               "DISP 0 999999999999 + .5 =", "1000000000000"},
                      CopyCase{"OverflowMessage", "1 E 200 x 1 E 200 =", "1.00E300"},
                      CopyCase{"PeriodsMessageOfCAll", "5 CALL", "0.00"},
                      CopyCase{"SignificantDigitsMessage", "2 / 3 = DISP =", "0.67"},
                      CopyCase{"CashFlowLabel", "100 CFj RCL CFj 0", "100.00"},
                      CopyCase{"ErrorKeepsTheNumber", "5 / 0 =", "0.00"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A text pasted gives the display that keying its number in by hand gives; a text that is no
// number the display can take gives nothing, and pasteNumber says so.
struct PasteCase {
    const char* name;
    const char* text;
    const char* keys;  // nullptr: refused
    bool commaDisplay = false;
};

class PasteText : public CalculatorTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteText, KeysTheNumberOrNothing) {
    const PasteCase& c = GetParam();
    // The paste comes as the second operand of a pending sum, so a refusal that disturbed the sum
    // would show in its result. The key ./, turns the display to the decimal comma first.
    const char* marks = c.commaDisplay ? "./, 7 +" : "7 +";
    keys(marks);
    const std::string before = screen();
    const bool pasted = pasteNumber(calc, c.text);
    if (c.keys == nullptr) {
        EXPECT_FALSE(pasted);
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(display().error, ErrorCode::kNone);
        // Nothing half done: the next digit starts its number as it would have.
        EXPECT_EQ(keys("5 ="), Machine().keys(std::string(marks) + " 5 ="));
        return;
    }
    EXPECT_TRUE(pasted);
    // The expected display is not written out but made by a second machine with the same start,
    // keyed by hand.
    Machine byHand;
    EXPECT_EQ(screen(), byHand.keys(std::string(marks) + " " + c.keys));
    // Finishing the sum checks the number the machine took, not just its picture: 42 pasted after
    // 7 + must give what keying 4 2 gives, 49.
    EXPECT_EQ(keys("="), byHand.keys("="));
}

// With two kinds of mark the last is the decimal one: 1.234.567,89 is 1234567.89. A lone comma
// goes by the display: 1,234 is 1234 on a point display, 1,5 is 1.5 on a comma display. A lone
// point is the decimal point on both. With an exponent, the digits, the E, its minus and its
// digits share twelve cells: 12345678E-12 takes 8 + 1 + 1 + 2 and just fits.
INSTANTIATE_TEST_SUITE_P(
    Accepted, PasteText,
    ::testing::Values(PasteCase{"Integer", "42", "4 2"},
                      PasteCase{"WhiteSpaceAndMinus", " \t-1199.10\r\n", "1199.10 +/-"},
                      PasteCase{"LeadingPlus", "+5", "5"},
                      PasteCase{"UnicodeMinus", "\u22123", "3 +/-"},
                      PasteCase{"CommaGroups", "1,234,567.89", "1234567.89"},
                      PasteCase{"PointGroups", "1.234.567,89", "1234567.89"},
                      PasteCase{"SpaceGroupsOnACommaDisplay", "1 234 567,89", "1234567.89", true},
                      PasteCase{"SpaceGroupsWithAPoint", "1 234 567.89", "1234567.89"},
                      PasteCase{"NoBreakSpaceGroups", "1\u00a0234\u202f567", "1234567"},
                      PasteCase{"ApostropheGroups", "1'234.5", "1234.5"},
                      PasteCase{"LoneCommaGroupsOnAPointDisplay", "1,234", "1234"},
                      PasteCase{"LoneCommaIsThePointOnACommaDisplay", "1,5", "1.5", true},
                      PasteCase{"LonePointIsThePointOnACommaDisplay", "1.5", "1.5", true},
                      PasteCase{"CommaGroupsOnACommaDisplay", "1,234,567", "1234567", true},
                      PasteCase{"LeadingPoint", ".5", ". 5"},
                      PasteCase{"TrailingPoint", "12.", "1 2 ."},
                      PasteCase{"Exponent", "1.20E100", "1.20 E 100"},
                      PasteCase{"SmallNegativeExponent", "-2.5e-7", "2.5 +/- E 7 +/-"},
                      PasteCase{"ExponentWithPlus", "3E+012", "3 E 0 1 2"},
                      PasteCase{"TwelveDigits", "123456789012", "123456789012"},
                      PasteCase{"TwelveCellsWithAnExponent", "12345678E-12", "12345678 E 1 2 +/-"},
                      PasteCase{"LeadingZerosKept", "007", "0 0 7"}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// 1,5 fails on a point display because the comma there marks groups, and a group has three digits.
// 12345678901E5 needs 11 + 1 + 1 = 13 cells, one too many. 1E1234 would fit in the cells, but an
// exponent takes at most three digits. Leading zeros count as digits, so 0123456789012 is thirteen
// digits and is not taken as a whole-number result either. Malformed UTF-8 is refused whole, even
// where a digit stands before it.
INSTANTIATE_TEST_SUITE_P(
    Refused, PasteText,
    ::testing::Values(
        PasteCase{"Empty", "", nullptr}, PasteCase{"WhiteSpaceOnly", " \n", nullptr},
        PasteCase{"Letters", "abc", nullptr}, PasteCase{"TrailingLetter", "12a", nullptr},
        PasteCase{"Currency", "$12", nullptr}, PasteCase{"TwoPoints", "1.2.3", nullptr},
        PasteCase{"LoneCommaOnAPointDisplay", "1,5", nullptr},
        PasteCase{"ShortGroup", "1,2345", nullptr},
        PasteCase{"PointTwiceBesideAComma", "1.234,56.7", nullptr, true},
        PasteCase{"GroupInTheDecimals", "1,234.567,8", nullptr},
        PasteCase{"TwoKindsOfGroup", "1 234,567", nullptr},
        PasteCase{"LeadingGroupSeparator", ",123", nullptr},
        PasteCase{"DoubleGroupSeparator", "1,,234", nullptr},
        PasteCase{"FourteenDigits", "12345678901234", nullptr},
        PasteCase{"ThirteenDigitsWithALeadingZero", "0123456789012", nullptr},
        PasteCase{"ThirteenDigitsAndDecimals", "1234567890123.5", nullptr},
        PasteCase{"ThirteenDigitsAndAnExponent", "1234567890123E2", nullptr},
        PasteCase{"ThirteenCellsWithAnExponent", "12345678901E5", nullptr},
        PasteCase{"FourExponentDigits", "1E1234", nullptr},
        PasteCase{"ExponentWithoutDigits", "1E", nullptr}, PasteCase{"ExponentOnly", "E5", nullptr},
        PasteCase{"PointOnly", ".", nullptr}, PasteCase{"SignOnly", "-", nullptr},
        PasteCase{"TwoSigns", "+-5", nullptr}, PasteCase{"PointInTheExponent", "1.5E5.2", nullptr},
        PasteCase{"InnerSpace", "1 2", nullptr}, PasteCase{"BrokenUtf8", "1\xff", nullptr},
        PasteCase{"TruncatedUtf8", "1\xc2", nullptr},
        PasteCase{"OverlongUtf8", "\xc0\xb1", nullptr}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

class Paste : public CalculatorTest {};

// The pasted number is one of its own: it takes the place of a number being keyed in.
TEST_F(Paste, ReplacesTheNumberBeingKeyedIn) {
    // The entry 12 is still open here, so digits merely added to it would give 1234. The result
    // must be that of 2 + 34, which is 36.
    keys("2 + 1 2");
    ASSERT_TRUE(pasteNumber(calc, "34"));
    EXPECT_EQ(screen(), Machine().keys("2 + 34"));
    EXPECT_EQ(keys("="), Machine().keys("2 + 34 ="));
}

// A whole number of thirteen digits is more than the keys take; it is taken as the result it
// is. The one a result shows with its last digit cut comes back so.
TEST_F(Paste, TakesAThirteenDigitWholeNumberAsAResult) {
    struct Whole {
        const char* text;
        const char* sum;  // keys whose result shows the same
        double value;
    };
    // The first sum is 999999999999.99999, which rounds at DISP 4 to 1000000000000 and so shows
    // the same as the pasted whole number, though its own value is a little less. That is why
    // value is given apart from the keys.
    for (const Whole& w :
         {Whole{"1000000000000", "DISP 4 999999999999 + .99999 =", 1e12},
          Whole{"-1,000,000,000,000", "DISP 4 999999999999 + .99999 = +/-", -1e12},
          Whole{"1234567890123", "DISP 4 1234567890 x 1000 + 123 =", 1234567890123},
          Whole{" 9999999999999\n", "DISP 4 999999999999 x 10 + 9 =", 9999999999999}}) {
        Machine t;
        t.keys("DISP 4 2 +");
        Machine byHand;
        byHand.keys(std::string(w.sum));
        ASSERT_TRUE(pasteNumber(t.calc, w.text)) << w.text;
        // The pasted machine still has its 2 + waiting and shows PEND for it; the machine keyed by
        // hand has finished its sum.
        EXPECT_EQ(t.screen(), byHand.screen() + "  PEND") << w.text;
        EXPECT_EQ(copyText(*t.calc.display).view(), copyText(*byHand.calc.display).view());
        // The sum goes on with the whole number.
        t.keys("=");
        // An exact comparison is right here: whole numbers up to 2^53, about 9e15, have no
        // rounding in a double, and the largest sum is 10000000000001.
        EXPECT_EQ(t.calc.display->value, 2 + w.value) << w.text;
    }
}

TEST_F(Paste, IsRefusedWhileAShiftOrPrefixWaits) {
    // Each sequence leaves a shift or prefix waiting for its next key. A digit sent now could be
    // taken as the answer to it, as the 0 in RCL CFj 0 is, instead of starting a number.
    for (const char* waiting : {"ORANGE", "PURPLE", "RCL", "ORANGE RCL", "DISP", "RCL CFj"}) {
        Machine t;
        t.keys(std::string("5 ") + waiting);
        const std::string before = t.screen();
        // The shift and the prefix are compared on their own as well, so that a paste which
        // cancelled one is caught even if the screen looks the same.
        const ShiftState shiftBefore = t.calc.shift;
        const PrefixMode prefixBefore = t.calc.prefixMode;
        EXPECT_FALSE(pasteNumber(t.calc, "3")) << waiting;
        EXPECT_EQ(t.screen(), before) << waiting;
        EXPECT_EQ(t.calc.shift, shiftBefore) << waiting;
        EXPECT_EQ(t.calc.prefixMode, prefixBefore) << waiting;
    }
}

// What Ctrl+C copies, Ctrl+V keys in again as the number shown.
TEST_F(Paste, TakesBackWhatWasCopied) {
    for (const char* sum :
         {"1199.1 +/- =", "1.2 E 100 =", "2 / 3 =", "1.2345 E 15 +/- =", "./, 1234.5 =",
          "123456789012 =", ". E 6", "DISP 0 999999999999 + .5 ="}) {
        Machine from;
        from.keys(sum);
        const NumberText copied = copyText(*from.calc.display);
        Machine to;
        // The receiving machine gets the same decimal mark, so the text, written with a point, is
        // also tried on a comma display.
        to.keys(std::string(from.calc.display->decimalMark == kMarkComma ? "./," : ""));
        ASSERT_TRUE(pasteNumber(to.calc, copied.view())) << copied.view();
        // The displays are compared, not the stored results: 2 / 3 is copied as 0.67, and the rest
        // of the quotient cannot come back.
        EXPECT_EQ(to.calc.display->readValue(false), from.calc.display->readValue(true)) << sum;
    }
}

// Random sums on random machines: every number copied is pasted back, copies the same text,
// and shows the same picture, but for a half-keyed exponent, which the copy leaves off, and
// a message, which copies the number behind it.
TEST_F(Paste, TakesBackWhatRandomMachinesCopied) {
    // The seed is fixed, and the numbers are drawn with % instead of a library distribution, whose
    // results differ between libraries; a failing sum therefore comes again on each run.
    std::mt19937 rng(20261225);
    // Besides digits and operators these include keys that leave the machine halfway, such as E,
    // ORANGE and DISP, so that copies are made from such states too.
    const char* const tokens[] = {"0",  "1",   "7", "9",  ".",   "E",      "+/-", "+",
                                  "-",  "x",   "/", "=",  "C",   "ORANGE", "%",   "RM",
                                  "M+", "->M", "K", "<-", "./,", "DISP",   "12",  "999999"};
    for (int n = 0; n < 3000; ++n) {
        std::string sum;
        const int length = 1 + static_cast<int>(rng() % 24);
        for (int k = 0; k < length; ++k) {
            sum += tokens[rng() % std::size(tokens)];
            sum += ' ';
        }
        Machine from;
        from.keys(sum);
        const NumberText copied = copyText(*from.calc.display);
        // Some states have no number to copy, and an empty text would be refused by the paste.
        if (copied.size == 0) continue;
        const Display& shown = *from.calc.display;
        Machine to;
        // Decimals and mark are set as on the source. A thirteen-digit number is taken as a result
        // and shown with the decimals in force, so another DISP could change its picture.
        to.keys("DISP " + std::to_string(shown.digits));
        if (shown.decimalMark == kMarkComma) to.keys("./,");
        ASSERT_TRUE(pasteNumber(to.calc, copied.view())) << sum << "copied " << copied.view();
        EXPECT_EQ(copyText(*to.calc.display).view(), copied.view()) << sum;
        const std::string before = copiedPicture(shown), after = copiedPicture(*to.calc.display);
        // Here the copied text is right but the picture cannot match. An entry of 12 with an open
        // point copies as 12, an open E or E- is dropped, and a point right before the E is lost
        // or becomes a 0. A message or label hides the number that is copied. The text comparison
        // above still covers these cases.
        const bool leftOff =
            shown.messageShown || shown.textShown ||
            (shown.entering && (before.ends_with('.') || before.ends_with('E') ||
                                before.ends_with("E-") || before.find(".E") != std::string::npos));
        if (!leftOff) {
            EXPECT_EQ(after, before) << sum << "copied " << copied.view();
        }
    }
}

}  // namespace
}  // namespace zantor
