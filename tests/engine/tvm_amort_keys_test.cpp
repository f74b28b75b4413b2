// AMORT and the = key that steps through its results, on the worked mortgage.
#include <gtest/gtest.h>

#include <limits>

#include "support/calculator_fixture.h"

namespace zantor {
namespace {

class AmortKeys : public CalculatorTest {
  protected:
    AmortKeys() { keys("6 I/YR 100000 PV 599.55 +/- PMT"); }
};

TEST_F(AmortKeys, FirstYearThenEachResultInTurn) {
    EXPECT_EQ(keys("AMORT"), " 1-12  AMORT PER");
    EXPECT_EQ(keys("="), "-1,228.00  AMORT PRIN");
    EXPECT_EQ(keys("="), "-5,966.60  AMORT INT");
    EXPECT_EQ(keys("="), " 98,772.00  AMORT BAL");
    EXPECT_EQ(keys("="), " 1-12  AMORT PER");
    EXPECT_EQ(keys("="), "-1,228.00  AMORT PRIN");
}

TEST_F(AmortKeys, RangeTextDoesNotTimeOut) {
    EXPECT_EQ(keys("AMORT wait wait"), " 1-12  AMORT PER");
}

TEST_F(AmortKeys, NextRangeAndRecalledRange) {
    EXPECT_EQ(keys("AMORT AMORT"), " 13-24  AMORT PER");
    EXPECT_EQ(keys("= = ="), " 97,468.25  AMORT BAL");
    EXPECT_DOUBLE_EQ(calc.amortPrincipal, -1303.75);
    EXPECT_DOUBLE_EQ(calc.amortInterest, -5890.85);
    EXPECT_EQ(keys("RCL AMORT"), " 13-24  AMORT PER");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
}

TEST_F(AmortKeys, BeginModeFirstYear) {
    keys("BEG/END AMORT");
    EXPECT_DOUBLE_EQ(calc.amortPrincipal, -1756.20);
    EXPECT_DOUBLE_EQ(calc.amortInterest, -5438.40);
    EXPECT_DOUBLE_EQ(calc.amortBalance, 98243.80);
}

TEST_F(AmortKeys, KeyedRange) {
    EXPECT_EQ(keys("BEG/END 1 INPUT 1 AMORT"), " 1-1  BEGIN AMORT PER");
    EXPECT_FALSE(display().inputAnnunciator);
    EXPECT_EQ(keys("="), "-599.55  BEGIN AMORT PRIN");
    EXPECT_EQ(keys("="), " 0.00  BEGIN AMORT INT");
    EXPECT_EQ(keys("BEG/END 13 INPUT 12 AMORT = = ="), " 98,772.00  AMORT BAL");
    EXPECT_EQ(calc.amortPrincipal, 0);
    EXPECT_EQ(calc.amortInterest, 0);
}

TEST_F(AmortKeys, DispZeroRoundsEveryAmount) {
    // PV 100000, PMT −600, interest 500 in period 1.
    keys("DISP 0 1 INPUT 1 AMORT");
    EXPECT_EQ(calc.amortPrincipal, -100);
    EXPECT_EQ(calc.amortInterest, -500);
    EXPECT_EQ(calc.amortBalance, 99900);
}

TEST_F(AmortKeys, AnyOtherKeyEndsTheCycle) {
    keys("AMORT =");
    EXPECT_EQ(keys("2 + 3 ="), " 5.00");
    EXPECT_EQ(display().amortStep, 0);
}

TEST_F(AmortKeys, KeyedNumberIsNotUsedAndItsEntryEnds) {
    // The keyed 5 neither chooses the range nor survives under the range text: the next
    // operator works on the value shown before it, not on the cells " 1-12".
    EXPECT_EQ(keys("5 AMORT"), " 1-12  AMORT PER");
    EXPECT_FALSE(display().entering);
    EXPECT_EQ(keys("+ 2 ="), "-597.55");
    // With INPUT the last period is the number keyed.
    EXPECT_EQ(keys("C 1 INPUT 12 AMORT + 2 ="), " 14.00");
}

TEST_F(AmortKeys, RangeKeptThroughClearAll) {
    keys("AMORT CALL AMORT");
    EXPECT_EQ(calc.amortFirst, 13);
    EXPECT_EQ(calc.amortLast, 24);
}

TEST_F(AmortKeys, LongRangesFinishAndSaturate) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    keys("1 INPUT 2147483647 AMORT");
    EXPECT_EQ(calc.amortLast, top);
    // The loan is paid off, then overpaid until the balance overflows.
    EXPECT_EQ(calc.amortBalance, -std::numeric_limits<double>::infinity());
    // The next range of that length starts past the last period an int can name.
    keys("AMORT");
    EXPECT_EQ(calc.amortFirst, top);
    EXPECT_EQ(calc.amortLast, top);
    keys("1 E 20 INPUT 1 +/- E 20 AMORT");
    EXPECT_EQ(calc.amortFirst, top);
    EXPECT_EQ(calc.amortLast, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(calc.amortPrincipal, 0);
}

}  // namespace
}  // namespace zantor
