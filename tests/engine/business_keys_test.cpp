// MU, MAR, CST and PRC: one percentage shared by MU and MAR, read as a markup on cost.
#include <gtest/gtest.h>

#include <ostream>

#include "finance/business.h"
#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

class BusinessKeys : public KeySequence {};

TEST_P(BusinessKeys, ShowTheirResult) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BusinessKeys,
    ::testing::Values(
        KeyCase{"100 CST 125 PRC MU", " 25.00"}, KeyCase{"100 CST 125 PRC MU MAR", " 20.00"},
        KeyCase{"100 CST 125 PRC MU MAR RCL MU", " 20.00"}, KeyCase{"50 MU 80 CST PRC", " 120.00"},
        KeyCase{"50 MU 80 CST PRC CST", " 80.00"},
        // MAR's percentage is applied as a markup: 100 ÷ 1.4.
        KeyCase{"40 MAR 100 PRC CST", " 71.43"},
        // Zero divisors.
        KeyCase{"125 PRC MU", " 0.00  ERROR FUNC"}, KeyCase{"100 CST MAR", " 0.00  ERROR FUNC"},
        KeyCase{"100 +/- MU 100 CST PRC", " 0.00  ERROR FUNC"},
        KeyCase{"100 +/- MU 100 PRC CST", " 0.00  ERROR FUNC"},
        KeyCase{"100.5 +/- MU 100 CST PRC", "-0.50"},
        // Purple MAR acts as MAR and its shift ends at once.
        KeyCase{"100 CST 125 PRC PURPLE MAR", " 20.00"},
        // A computed value is not marked: the next key computes as well.
        KeyCase{"100 CST 125 PRC MU PRC", " 125.00"}),
    keyCaseName);

TEST_F(BusinessKeys, FailedPercentageClearsBoth) {
    keys("30 MU 125 PRC 0 CST MU");
    EXPECT_EQ(calc.finance.muRate, 0);
    EXPECT_EQ(calc.finance.marRate, 0);
}

TEST_F(BusinessKeys, KeyedPercentageGoesToBoth) {
    keys("25 MU");
    EXPECT_EQ(calc.finance.muRate, 25);
    EXPECT_EQ(calc.finance.marRate, 25);
    keys("35 MAR");
    EXPECT_EQ(calc.finance.muRate, 35);
}

TEST_F(BusinessKeys, FailedCostOrPriceIsZero) {
    keys("100 +/- MU 40 CST 100 PRC CST");
    EXPECT_EQ(calc.finance.cost, 0);
    keys("100 CST PRC");
    EXPECT_EQ(calc.finance.price, 0);
}

TEST_F(BusinessKeys, MarginEndsItsShiftAtOnce) {
    keys("PURPLE");
    calc.pressKey(key::kMAR);
    EXPECT_EQ(calc.shift, ShiftState::kNone);
    EXPECT_FALSE(display().statsAnnunciator);
}

TEST(BusinessPercentages, OnlyExactlyMinus100IsRefused) {
    FinanceRegisters regs;
    regs.cost = 80;
    regs.price = 100;
    regs.muRate = -100;
    EXPECT_FALSE(costFromMarkup(regs).ok);
    EXPECT_FALSE(priceFromMarkup(regs).ok);
    regs.muRate = -99.99999999999999;
    EXPECT_TRUE(costFromMarkup(regs).ok);
    EXPECT_NEAR(priceFromMarkup(regs).value, 0, 1e-12);
}

}  // namespace
}  // namespace zantor
