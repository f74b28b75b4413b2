// CFj, Nj, STO CFj and RCL CFj with their register numbers, NPV and IRR/YR, pressed as a
// user presses them. Each row starts from a fresh machine at DISP 2.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

// Fifteen flows, CF0 = 1 … CF14 = 15.
const std::string kFullSeries =
    "1 CFj 2 CFj 3 CFj 4 CFj 5 CFj 6 CFj 7 CFj 8 CFj 9 CFj 10 CFj 11 CFj 12 CFj 13 CFj 14 CFj "
    "15 CFj ";

class CashFlowKeys : public KeySequence {};

TEST_P(CashFlowKeys, ShowTheRegisterNumberThenItsValue) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Entry, CashFlowKeys,
    ::testing::Values(
        // The register number shows first, the value after the message time.
        KeyCase{"1000 +/- CFj", " 0  C-FLOW CF"},
        KeyCase{"1000 +/- CFj wait", "-1,000.00  C-FLOW CF"},
        KeyCase{"1000 +/- CFj 300 CFj", " 1  C-FLOW CF"},
        KeyCase{"1000 +/- CFj 300 CFj 4 Nj", " 1  C-FLOW N"},
        KeyCase{"1000 +/- CFj 300 CFj 4 Nj wait", " 4.00  C-FLOW N"},
        // CFj completes the pending arithmetic; DISP pending is treated as no prefix.
        KeyCase{"2 + 3 CFj wait", " 5.00  C-FLOW CF"},
        KeyCase{"5 DISP CFj wait", " 5.00  C-FLOW CF"}, KeyCase{"PURPLE CFj", " 0  C-FLOW CF"},
        // The next key's closing step puts the tag out.
        KeyCase{"7 CFj wait K", " 7.00"},
        // Nj with only CF0 entered, or none.
        KeyCase{"5 CFj 3 Nj", " 3_  ERROR FUNC"}, KeyCase{"3 Nj", " 3_  ERROR FUNC"},
        // A sixteenth flow shows its value and is not stored.
        KeyCase{kFullSeries + "wait", " 15.00  C-FLOW CF"},
        KeyCase{kFullSeries + "99 CFj", " 99.00  ERROR FULL"},
        KeyCase{kFullSeries + "99 CFj RCL CFj . 4 wait", " 15.00  C-FLOW CF ERROR FULL"},
        // Counts are made whole and saturate to the 32-bit range.
        KeyCase{"1 CFj 2 CFj 3.9 Nj wait", " 3.00  C-FLOW N"},
        KeyCase{"1 CFj 2 CFj 9999999999 Nj wait", " 2,147,483,647.00  C-FLOW N"},
        KeyCase{"1 CFj 2 CFj 9999999999 +/- Nj wait", "-2,147,483,648.00  C-FLOW N"}),
    keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    Registers, CashFlowKeys,
    ::testing::Values(
        KeyCase{kFullSeries + "RCL CFj 3", " 3  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj 3 wait", " 4.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj 3 RCL CFj +", " 4  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj 3 RCL CFj + wait", " 5.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj . 1 wait", " 12.00  C-FLOW CF"},
        // The point then 5 or 6 names CF5 or CF6, as 7 to 9 name CF7 to CF9.
        KeyCase{kFullSeries + "RCL CFj . 5 wait", " 6.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj . 7 wait", " 8.00  C-FLOW CF"},
        // The registers form a ring.
        KeyCase{"5 CFj RCL CFj -", " 14  C-FLOW CF"},
        KeyCase{"5 CFj RCL CFj - wait", " 0.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj . 4 RCL CFj + wait", " 1.00  C-FLOW CF"},
        KeyCase{"RCL CFj +", " 0  C-FLOW CF"},
        // Which keys the prefix takes under a shift: 0, the point, + and - under any, 1 to 3
        // also under purple. Orange 3 is n!, purple 5 recalls Σx, and the prefix stays.
        KeyCase{kFullSeries + "RCL CFj ORANGE 0 wait", " 1.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj PURPLE 3 wait", " 4.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj ORANGE . 2 wait", " 13.00  C-FLOW CF"},
        KeyCase{kFullSeries + "RCL CFj ORANGE - wait", " 14.00  C-FLOW CF"},
        KeyCase{"RCL CFj ORANGE 3", " 1.00"}, KeyCase{"RCL CFj ORANGE 3 2", " 2  C-FLOW CF"},
        KeyCase{"RCL CFj PURPLE 5", " 0.00"}, KeyCase{"RCL CFj PURPLE 5 2", " 2  C-FLOW CF"},
        // RCL Nj shows the count; CF0's is always 1. RCL CFj Nj shows the flow.
        KeyCase{"1 CFj 2 CFj 3 Nj RCL Nj", " 1  C-FLOW N"},
        KeyCase{"1 CFj 2 CFj 3 Nj RCL Nj wait", " 3.00  C-FLOW N"},
        KeyCase{"1 CFj RCL Nj wait", " 1.00  C-FLOW N"},
        KeyCase{"1 CFj 2 CFj 3 Nj RCL CFj Nj wait", " 2.00  C-FLOW CF"},
        // STO CFj stores the evaluated number; with no register after CF0 current, STO CFj
        // CFj and STO CFj Nj fail and keep the prefix for a register number.
        KeyCase{"1 CFj 2 CFj 9 STO CFj CFj wait", " 9.00  C-FLOW CF"},
        KeyCase{"1 CFj 2 CFj 7 STO CFj Nj wait", " 7.00  C-FLOW N"},
        KeyCase{"1 CFj 2 CFj 7 STO Nj Nj wait", " 7.00  C-FLOW N"},
        KeyCase{"5 STO CFj CFj", " 5_  ERROR FUNC"},
        KeyCase{"5 STO CFj CFj 3 wait", " 5.00  C-FLOW CF ERROR FUNC"},
        KeyCase{"5 STO CFj Nj 4 wait", " 5.00  C-FLOW CF ERROR FUNC"},
        KeyCase{"8 STO CFj . 2", " 12  C-FLOW CF"},
        KeyCase{"8 STO CFj . 2 9 CFj", " 13  C-FLOW CF"},
        // C breaks off a register number; the next one starts afresh.
        KeyCase{"RCL CFj . C RCL CFj 2", " 2  C-FLOW CF"},
        // A prefix ends the shift it was keyed under, annunciator and all.
        KeyCase{"STO ORANGE Nj", " 0.00"}, KeyCase{"RCL CFj ORANGE .", " 0.00"}),
    keyCaseName);

class CashFlowRegisters : public CalculatorTest {};

TEST_F(CashFlowRegisters, FifteenFlowsFillTheListAndASixteenthChangesNothing) {
    keys(kFullSeries + "99 CFj");
    EXPECT_EQ(calc.cashFlows[14], 15);
    EXPECT_EQ(calc.flowIndex, 15);
    EXPECT_EQ(display().error, ErrorCode::kFull);
}

TEST_F(CashFlowRegisters, AFlowEnteredWithCfjAlwaysCountsOnce) {
    // CF1 gets 5 repeats, then STO CFj 0 makes CF0 current again and CFj re-enters CF1.
    keys("1 CFj 2 CFj 5 Nj 1 STO CFj 0 7 CFj");
    EXPECT_EQ(calc.cashFlows[1], 7);
    EXPECT_EQ(calc.flowCounts[1], 1);
}

TEST_F(CashFlowRegisters, StoringByNumberKeepsTheCountAndMovesTheEntryPoint) {
    keys("1 CFj 2 CFj 4 Nj 3 CFj 9 STO CFj 1 6 CFj");
    EXPECT_EQ(calc.cashFlows[1], 9);
    EXPECT_EQ(calc.flowCounts[1], 4);
    EXPECT_EQ(calc.cashFlows[2], 6);  // plain CFj continues after the register addressed
    EXPECT_EQ(calc.flowIndex, 3);
}

TEST_F(CashFlowRegisters, StepDownFromCf0StoresIntoCf14) {
    keys("5 CFj 7 STO CFj -");
    EXPECT_EQ(calc.cashFlows[14], 7);
    EXPECT_EQ(calc.cashFlows[0], 5);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
}

TEST_F(CashFlowRegisters, CountsSaturateToTheIntegerRange) {
    keys("1 CFj 2 CFj 99999999999 Nj");
    EXPECT_EQ(calc.flowCounts[1], std::numeric_limits<int32_t>::max());
    keys("99999999999 +/- Nj");
    EXPECT_EQ(calc.flowCounts[1], std::numeric_limits<int32_t>::min());
}

class IrrKeys : public KeySequence {};

TEST_P(IrrKeys, ShowTheRateNearestToZero) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << GetParam().keys;
}

// IRR/YR where the iteration from the last result reaches no rate: every rate above −100 % a
// period is searched, and the one nearest to 0 % shows. The rates were found apart from the
// code, by bisection in exact fractions.
INSTANTIATE_TEST_SUITE_P(
    Series, IrrKeys,
    ::testing::Values(
        // One rate, −47.14 % a period: at one period a year the iteration finds it, at four
        // it is −188.54 % a year, below the −100 % the iteration starts from.
        KeyCase{"1 P/YR 4409 +/- CFj 145 CFj 245 +/- CFj 6 Nj 294 CFj IRR/YR", "-47.14"},
        KeyCase{"4 P/YR 4409 +/- CFj 145 CFj 245 +/- CFj 6 Nj 294 CFj IRR/YR", "-188.54"},
        KeyCase{"12 P/YR 1000 +/- CFj 100 CFj IRR/YR", "-1,080.00"},
        // A losing project with the rates −1.15 %, −47.98 % and −284.77 % a year.
        KeyCase{"4 P/YR 1684061 +/- CFj 63298.03 CFj 30344.09 +/- CFj 11 Nj 21776.41 CFj "
                "87008.5 CFj 6 Nj 109180.25 CFj 37500.27 CFj 79056 CFj 6 Nj 104551 CFj 3 Nj "
                "16875 CFj 110422.1 CFj 106422.42 CFj 110945 CFj 5 Nj 56681 +/- CFj 8 Nj 22933 "
                "CFj IRR/YR",
                "-1.15"},
        // Flows of one sign have no rate.
        KeyCase{"4 P/YR 100 CFj 100 CFj 3 Nj IRR/YR", " no 5oLutjon"},
        KeyCase{"4 P/YR 100 +/- CFj 100 +/- CFj 3 Nj 0 CFj IRR/YR", " no 5oLutjon"},
        KeyCase{"4 P/YR 0 CFj 0 CFj IRR/YR", " no 5oLutjon"}),
    keyCaseName);

// NPV and IRR/YR with the rate registers set directly.
class CashFlowValues : public CalculatorTest {
  protected:
    void enterWorkedExample(double periodsPerYear) {
        calc.finance.periodsPerYear = periodsPerYear;
        keys("1000 +/- CFj 300 CFj 4 Nj");
    }
};

TEST_F(CashFlowValues, NpvDiscountsAtIYrAndReplacesPv) {
    enterWorkedExample(1);
    calc.finance.tvmRate = 10;
    EXPECT_EQ(keys("NPV"), "-49.04");
    EXPECT_NEAR(calc.finance.tvmPV, -49.040366, 1e-6);
    calc.finance.tvmRate = 0;
    EXPECT_EQ(keys("NPV"), " 200.00");
}

TEST_F(CashFlowValues, NpvSkipsTheTimeOfAZeroCount) {
    calc.finance.periodsPerYear = 1;
    calc.finance.tvmRate = 10;
    // -1000 + 1100 ÷ 1.1: CF2 comes one period after CF0.
    EXPECT_EQ(keys("1000 +/- CFj 500 CFj 0 Nj 1100 CFj NPV"), " 0.00");
}

TEST_F(CashFlowValues, NpvEndsThePrefixButLeavesPendingArithmetic) {
    enterWorkedExample(1);
    EXPECT_EQ(keys("5 + RCL NPV"), " 200.00  PEND");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    EXPECT_EQ(keys("="), " 205.00");
}

TEST_F(CashFlowValues, IrrSolvesTheWorkedExampleAtOneAndTwelvePeriods) {
    enterWorkedExample(1);
    EXPECT_EQ(keys("IRR/YR"), " 7.71");
    EXPECT_NEAR(calc.finance.irrRate, 7.713861, 5e-7);
    EXPECT_EQ(calc.finance.tvmRate, calc.finance.irrRate);
    EXPECT_NEAR(calc.finance.tvmPV, 0, 0.001);

    // The monthly example starts from 0 as well, not from the yearly result.
    calc.finance.periodsPerYear = 12;
    calc.finance.irrRate = 0;
    EXPECT_EQ(keys("IRR/YR"), " 92.57");
    EXPECT_NEAR(calc.finance.irrRate, 92.56654, 5e-6);
}

TEST_F(CashFlowValues, IrrGivesALosingProjectItsNegativeRate) {
    calc.finance.periodsPerYear = 1;
    EXPECT_EQ(keys("1000 +/- CFj 300 CFj 2 Nj IRR/YR"), "-28.21");
}

TEST_F(CashFlowValues, IrrAfterAMonthlyLossStillSolvesAtOnePeriodAYear) {
    // The monthly result, about −600 % a year, is below −100 % a period once P/YR is 1.
    EXPECT_EQ(keys("1000 +/- CFj 500 CFj IRR/YR"), "-600.00");
    EXPECT_EQ(keys("1 P/YR IRR/YR"), "-50.00");
}

TEST_F(CashFlowValues, IrrWithoutASolutionSaysSoAndKeepsTheRegisters) {
    calc.finance.irrRate = 3;
    calc.finance.tvmRate = 6.5;
    calc.finance.tvmPV = 4321;
    // Only gains: the NPV never reaches 0.
    EXPECT_EQ(keys("100 CFj 100 CFj IRR/YR"), " no 5oLutjon");
    EXPECT_EQ(keys("wait"), " 0.00");
    EXPECT_EQ(calc.finance.irrRate, 3);
    EXPECT_EQ(calc.finance.tvmRate, 6.5);
    EXPECT_EQ(calc.finance.tvmPV, 4321);
}

TEST_F(CashFlowValues, ClearingTheStatisticsKeepsTheFlows) {
    keys("1000 +/- CFj 300 CFj ORANGE →M");
    EXPECT_EQ(calc.cashFlows[0], -1000);
    EXPECT_EQ(calc.cashFlows[1], 300);
    EXPECT_EQ(calc.flowIndex, 2);
}

}  // namespace
}  // namespace zantor
