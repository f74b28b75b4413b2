// NOM% and EFF%: the conversions on their own and as keys.
#include <gtest/gtest.h>

#include <cmath>

#include "finance/rates.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

TEST(RateConversion, NominalAndEffective) {
    struct Case {
        double nominal, periods, effective;
    } const cases[] = {
        {12, 12, 12.682503013196978},   // monthly
        {7, 1, 7},                      // yearly: the same rate
        {-30, 4, -26.790585937499984},  // a falling value compounds too
        {-250, 2, -93.75},              // below −100 % a period the base is negative
    };
    for (const Case& c : cases) {
        const SolveResult e = effectiveFromNominal(c.nominal, c.periods);
        EXPECT_TRUE(e.ok);
        EXPECT_NEAR(e.value, c.effective, 1e-12 * std::fabs(c.effective) + 1e-13) << c.nominal;
        // Back again only where each period keeps some value: below that the power is
        // not one to one.
        if (1 + c.nominal / (100 * c.periods) > 0) {
            const SolveResult n = nominalFromEffective(c.effective, c.periods);
            EXPECT_TRUE(n.ok);
            EXPECT_NEAR(n.value, c.nominal, 1e-9) << c.nominal;
        }
    }
}

TEST(RateConversion, Failures) {
    EXPECT_FALSE(nominalFromEffective(-100, 12).ok);
    EXPECT_FALSE(nominalFromEffective(-150, 12).ok);
    EXPECT_EQ(nominalFromEffective(-100, 12).value, 0);
    EXPECT_FALSE(nominalFromEffective(5, 0).ok);
    EXPECT_FALSE(effectiveFromNominal(5, 0).ok);
}

using RateKeys = CalculatorTest;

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
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("100 +/- EFF% NOM%"), " 0.00  ERROR TVM");
    EXPECT_EQ(calc.finance.nomRate, 0);
    EXPECT_EQ(calc.finance.tvmRate, 0);
}

TEST_F(RateKeys, NegativeNominalIsKept) {
    EXPECT_EQ(keys("5 +/- NOM%"), "-5.00");
    EXPECT_EQ(calc.finance.tvmRate, -5);
}

TEST_F(RateKeys, ComputedEffectiveIsStoredByTheNextKey) {
    keys("12 NOM% EFF% N");
    EXPECT_NEAR(calc.finance.tvmN, 12.682503, 5e-7);
}

TEST_F(RateKeys, RecallCopiesIntoTheOtherRate) {
    // An IRR/YR result lives in I/YR alone.
    keys("5 NOM%");
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("RCL NOM%"), " 5.00");
    EXPECT_EQ(calc.finance.tvmRate, 5);
    calc.finance.tvmRate = 9;
    EXPECT_EQ(keys("RCL I/YR"), " 9.00");
    EXPECT_EQ(calc.finance.nomRate, 9);
}

}  // namespace
}  // namespace zantor
