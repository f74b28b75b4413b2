// NOM% and EFF% as keys.
#include <gtest/gtest.h>

#include "support/calculator_fixture.h"

namespace zantor {
namespace {

using RateKeys = CalculatorTest;

// With twelve periods a year, 12% nominal is (1 + 0.12 / 12)^12 - 1 = 12.6825% effective, and
// computing back gives 12 again.
TEST_F(RateKeys, ConvertBackAndForth) {
    EXPECT_EQ(keys("12 NOM% EFF%"), " 12.68");
    EXPECT_NEAR(calc.finance.effRate, 12.682503, 5e-7);
    // C takes the recall marker away, so NOM% computes.
    EXPECT_EQ(keys("C NOM%"), " 12.00");
    EXPECT_NEAR(calc.finance.nomRate, 12, 1e-9);
    EXPECT_EQ(calc.finance.tvmRate, calc.finance.nomRate);
}

TEST_F(RateKeys, YearlyCompoundingChangesNothing) {
    EXPECT_EQ(keys("1 P/YR 7.25 NOM% EFF%"), " 7.25");
}

TEST_F(RateKeys, EffectiveOfMinus100HasNoNominal) {
    // A nonzero start shows that the failed conversion sets I/YR to 0 too and does not leave it
    // alone.
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("100 +/- EFF% NOM%"), " 0.00  ERROR TVM");
    EXPECT_EQ(calc.finance.nomRate, 0);
    EXPECT_EQ(calc.finance.tvmRate, 0);
}

TEST_F(RateKeys, NegativeNominalIsKept) {
    EXPECT_EQ(keys("5 +/- NOM%"), "-5.00");
    EXPECT_EQ(calc.finance.tvmRate, -5);
}

// N takes the computed rate at full precision, not the 12.68 on the screen.
TEST_F(RateKeys, ComputedEffectiveIsStoredByTheNextKey) {
    keys("12 NOM% EFF% N");
    EXPECT_NEAR(calc.finance.tvmN, 12.682503, 5e-7);
}

TEST_F(RateKeys, RecallCopiesIntoTheOtherRate) {
    // An IRR/YR result lives in I/YR alone.
    keys("5 NOM%");
    // Set directly so that the two rates differ and the recall has something to overwrite.
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("RCL NOM%"), " 5.00");
    EXPECT_EQ(calc.finance.tvmRate, 5);
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("RCL I/YR"), " 9.00");
    EXPECT_EQ(calc.finance.nomRate, 9);
}

}  // namespace
}  // namespace zantor
