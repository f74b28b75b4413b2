// Showing values: fixed and scientific forms, overflow, NaN, DISP, showAll, reading back.
#include <clocale>
#include <cmath>
#include <limits>

#include "display_fixture.h"
#include "test_names.h"

namespace zantor::testing {
namespace {

struct ShowCase {
    double x;
    int digits;
    const char* line;
};

class ShowValueTest : public DisplayTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowValueTest, LaysOutTheRoundedPicture) {
    const ShowCase& c = GetParam();
    EXPECT_EQ(shown(c.x, c.digits), c.line) << c.x << " DISP " << c.digits;
    EXPECT_EQ(display.value, c.x);
    EXPECT_FALSE(display.entering);
    EXPECT_FALSE(display.messageShown);
    EXPECT_EQ(display.error, ErrorCode::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, ShowValueTest,
    ::testing::Values(
        ShowCase{0, 2, " 0.00"},
        // Zero counts as a number below 1 whose first digit is the first decimal.
        ShowCase{0, 0, " 0.0"}, ShowCase{-0.0, 2, " 0.00"}, ShowCase{0.3, 0, " 0.3"},
        ShowCase{0.7, 0, " 0.7"}, ShowCase{2.0 / 3.0, 2, " 0.67"},
        ShowCase{-2.0 / 3.0, 9, "-0.666666667"}, ShowCase{0.001234, 2, " 0.001"},
        ShowCase{0.00096, 2, " 0.0010"}, ShowCase{1e-5, 2, " 0.00001"},
        ShowCase{1e-11, 2, " 0.00000000001"}, ShowCase{9.9e-12, 2, " 9.90E-12"},
        ShowCase{-1234.5, 2, "-1,234.50"}, ShowCase{123.456789, 4, " 123.4568"},
        ShowCase{1234567.891, 9, " 1,234,567.89100"},
        // Twelve digits are cut, not rounded; the text itself is rounded at the fifteenth
        // significant digit, the last a double holds.
        ShowCase{2e6 / 3, 9, " 666,666.666666"}, ShowCase{1234567.890129953, 9, " 1,234,567.89012"},
        ShowCase{166030826927.99976, 3, " 166,030,826,928."},
        ShowCase{166030826927.99976, 9, " 166,030,826,928."},
        ShowCase{123456789012, 2, " 123,456,789,012."},
        // Past 2^52 at DISP 8 the rounding must keep every digit.
        ShowCase{123456789012, 8, " 123,456,789,012."},
        ShowCase{999999999999.4, 2, " 999,999,999,999."},
        // Thirteen integer digits: the first twelve show, grouped from the thirteenth.
        ShowCase{999999999999.5, 0, " 1,000,000,000,00"}, ShowCase{999999999999.96, 2, " 1.00E12"},
        ShowCase{1.2345e15, 2, " 1.23E15"}, ShowCase{1.2345e15, 9, " 1.2345000E15"},
        ShowCase{-1.2345e-15, 2, "-1.23E-15"}, ShowCase{1e15, 0, " 1E15"},
        ShowCase{1e100, 2, " 1.00E100"}, ShowCase{1e-100, 2, " 1.00E-100"},
        ShowCase{-1e300, 9, "-1.0000000E300"}, ShowCase{1e-300, 9, " 1.000000E-300"},
        ShowCase{5e-324, 2, " 4.94E-324"},
        // Halves round away from zero, where printf would round to even.
        ShowCase{12.5, 0, " 13"}, ShowCase{-2.5, 0, "-3"}, ShowCase{0.125, 2, " 0.13"},
        // A half in the fifteen digits the double holds, though the double lies below it.
        ShowCase{4.145, 2, " 4.15"}, ShowCase{72.835, 2, " 72.84"}, ShowCase{-0.5115, 3, "-0.512"},
        ShowCase{9.995, 2, " 10.00"}, ShowCase{1.0005, 3, " 1.001"},
        ShowCase{1.2345e15, 3, " 1.235E15"}, ShowCase{-9.9999995e-13, 6, "-1.000000E-12"},
        // Past the fifteenth digit a 5 is noise, not a half.
        ShowCase{4.1449999999999, 2, " 4.14"}, ShowCase{1.23449999999999e15, 3, " 1.234E15"}),
    [](const auto& info) {
        return nameOfNumber(info.param.x) + "_Disp" + std::to_string(info.param.digits);
    });

TEST_F(DisplayTest, InfinityShowsOverflowAndKeepsASubstitute) {
    display.showValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(line(), " 0FL0");
    EXPECT_EQ(display.value, 1.0e300);
    EXPECT_TRUE(display.messageShown);
    EXPECT_EQ(display.readValue(false), 1.0e300);
    clock.advance(2001);
    EXPECT_TRUE(display.checkMessageTimeout());
    EXPECT_EQ(line(), " 1.00E300");

    display.showValue(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(display.value, -1.0e300);
    EXPECT_EQ(line(), " 0FL0");
}

TEST_F(DisplayTest, OverflowDuringAnEntryKeepsTheSubstituteForTheNextRead) {
    keys("1E999");
    display.showValue(display.readValue(false));
    EXPECT_EQ(line(), " 0FL0");
    EXPECT_FALSE(display.entering);
    EXPECT_EQ(display.readValue(false), 1.0e300);
    // The next digit starts a new number.
    keys("2");
    EXPECT_EQ(line(), " 2_");
}

TEST_F(DisplayTest, NaNIsADomainErrorShownAsZero) {
    display.digits = 3;
    display.showValue(std::nan(""));
    EXPECT_EQ(line(), " 0.000");
    EXPECT_EQ(display.value, 0.0);
    EXPECT_EQ(display.error, ErrorCode::kFunc);
    EXPECT_EQ(display.readValue(true), 0.0);
}

TEST_F(DisplayTest, ReadValueKeepsFullPrecisionUnlessForced) {
    display.showValue(2.0 / 3.0);
    EXPECT_EQ(display.readValue(false), 2.0 / 3.0);
    EXPECT_EQ(display.readValue(true), 0.67);
    EXPECT_EQ(display.value, 0.67);
}

TEST_F(DisplayTest, ForcedReadGivesTheDisplayedNumber) {
    display.showValue(999999999999.4);
    EXPECT_EQ(display.readValue(true), 999999999999.0);
    display.showValue(-1.2345e-15);
    EXPECT_EQ(display.readValue(true), -1.23e-15);
}

// A number that rounds to thirteen integer digits shows only twelve of them; reading it back,
// or negating it, must still give the rounded number, not a tenth of it.
TEST_F(DisplayTest, ReadingBackThirteenIntegerDigitsGivesTheRoundedNumber) {
    display.digits = 0;
    display.showValue(999999999999.5);
    EXPECT_EQ(line(), " 1,000,000,000,00");
    EXPECT_EQ(display.readValue(true), 1e12);

    display.showValue(-999999999999.5);
    EXPECT_EQ(display.readValue(true), -1e12);
    display.showValue(-999999999999.5);
    display.changeSign();
    EXPECT_EQ(line(), " 1,000,000,000,00");
    EXPECT_EQ(display.readValue(false), 1e12);

    // A new number keyed over it is read from its own cells again.
    keys("12");
    EXPECT_EQ(display.readValue(false), 12.0);
}

TEST_F(DisplayTest, ForcedReadFollowsSwappedMarks) {
    display.swapMarks();
    display.showValue(1234.5);
    EXPECT_EQ(line(), " 1.234,50");
    EXPECT_EQ(display.readValue(true), 1234.5);
}

TEST_F(DisplayTest, SetDigitsEndsAnEntryAndShowsItAgain) {
    keys("12.3");
    display.setDigits(4);
    EXPECT_EQ(line(), " 12.3000");
    EXPECT_FALSE(display.entering);
    EXPECT_EQ(display.value, 12.3);
}

TEST_F(DisplayTest, SetDigitsReshowsFromFullPrecision) {
    display.showValue(2.0 / 3.0);
    display.setDigits(0);
    EXPECT_EQ(line(), " 0.7");
    display.setDigits(5);
    EXPECT_EQ(line(), " 0.66667");
}

TEST_F(DisplayTest, DecimalsOutsideZeroToNineAreHeldInRange) {
    display.setDigits(99);
    EXPECT_EQ(display.digits, 9);
    display.digits = 500;  // written directly, as other keys may
    display.showValue(1.0 / 3.0);
    EXPECT_EQ(line(), " 0.333333333");
    display.digits = -4;
    display.showValue(7.25);
    EXPECT_EQ(line(), " 7");
}

struct AllCase {
    double value;
    const char* line;
};

class ShowAllTest : public DisplayTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(ShowAllTest, ShowsTwelveSignificantDigitsAsAMessage) {
    display.showValue(GetParam().value);
    display.showAll();
    EXPECT_EQ(line(), GetParam().line);
    EXPECT_TRUE(display.messageShown);
    clock.advance(2001);
    EXPECT_TRUE(display.checkMessageTimeout());
    EXPECT_EQ(display.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, ShowAllTest,
                         ::testing::Values(AllCase{2.0 / 3.0, " 666666666666"},
                                           AllCase{M_PI, " 314159265359"},
                                           AllCase{1.0e300, " 100000000000"},
                                           AllCase{-1234.5, "-123450000000"},
                                           AllCase{0.0, " 000000000000"},
                                           // A negative zero is no negative number.
                                           AllCase{-0.0, " 000000000000"},
                                           // The thirteenth digit rounds the twelve shown.
                                           AllCase{0.99999999999996, " 100000000000"},
                                           AllCase{123456789012.46, " 123456789012"}),
                         [](const auto& info) { return nameOfNumber(info.param.value); });

TEST_F(DisplayTest, ShowAllShowsTheValueNotTheEntry) {
    display.showValue(5.0);
    keys("12");
    display.showAll();
    EXPECT_EQ(line(), " 500000000000");
    EXPECT_TRUE(display.entering);
}

TEST_F(DisplayTest, ShowAllOfOverflowReturnsToTheSubstitute) {
    display.showValue(std::numeric_limits<double>::infinity());
    clock.advance(2001);
    display.checkMessageTimeout();
    display.showAll();
    EXPECT_EQ(line(), " 100000000000");
    clock.advance(2001);
    display.checkMessageTimeout();
    EXPECT_EQ(line(), " 1.00E300");
}

// The window toolkit may switch to a locale whose decimal point is a comma.
TEST_F(DisplayTest, FormattingAndReadingIgnoreTheCLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    display.showValue(-1234.5);
    const std::string fixed = line();
    display.showValue(1.2345e15);
    const std::string scientific = line();
    keys("1.5E3");
    const double read = display.readValue(false);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(fixed, "-1,234.50");
    EXPECT_EQ(scientific, " 1.23E15");
    EXPECT_EQ(read, 1500.0);
}

}  // namespace
}  // namespace zantor::testing
