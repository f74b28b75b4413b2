// The TVM, P/YR, xP/YR and BEG/END keys as a user presses them: the display each sequence
// leaves, and the registers behind it.
#include <gtest/gtest.h>

#include <ostream>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

class TvmKeys : public KeySequence {};

TEST_P(TvmKeys, ShowTheirResult) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    StoreRecallCompute, TvmKeys,
    ::testing::Values(
        // A keyed number is stored; RCL shows the register in place of the entry.
        KeyCase{"360 N", " 360.00"}, KeyCase{"360 N 5 RCL N", " 360.00"},
        KeyCase{"250 +/- PMT 3 × 4 PMT", " 12.00"},  // a pending operation completes, then stores
        KeyCase{"STO FV", " 0.00"},
        // Nothing keyed and nothing pending: the register is solved.
        KeyCase{"360 N 6 I/YR 100000 PV 0 FV PMT", "-599.55"},
        KeyCase{"360 N 6 I/YR 599.55 +/- PMT PV", " 99,999.91"},
        KeyCase{"120 N 5 I/YR 1000 +/- PV 100 +/- PMT FV", " 17,175.24"},
        KeyCase{"6 I/YR 100000 PV 599.55 +/- PMT N", " 360.00"},
        KeyCase{"12 N 12 I/YR 1000 PV PMT", "-88.85"},
        KeyCase{"12 N 12 I/YR 1000 PV BEG/END PMT", "-87.97  BEGIN"},
        // The worked rate examples.
        KeyCase{"360 N 100000 PV 599.55 +/- PMT 0 FV I/YR", " 6.00"},
        KeyCase{"10 N 1000 +/- PV 0 PMT 2000 FV 1 P/YR I/YR", " 7.18"},
        // After I/YR or PV is solved the next TVM key stores what shows; after PMT it solves.
        KeyCase{"360 N 6 I/YR 100000 PV PMT PV", " 100,000.00"},
        KeyCase{"360 N 100000 PV 599.55 +/- PMT I/YR RCL N PV", " 360.00"},
        // Purple: N to PMT as unshifted; FV nothing.
        KeyCase{"PURPLE 360 N 6 I/YR 100000 PV PURPLE PMT", "-599.55"},
        KeyCase{"7 FV 3 PURPLE FV", " 3_"}),
    keyCaseName);

// N solved where g, the ratio whose logarithm gives N, is far below 1: a long term at a high
// rate, and a present value tiny against the future value. Solving N back from the payment
// that N gave returns N.
INSTANTIATE_TEST_SUITE_P(FarFromOne, TvmKeys,
                         ::testing::Values(KeyCase{"2 5 - RM FV × N 7 0 I/YR PMT N", " 625.00"},
                                           KeyCase{"625 N 70 I/YR 25 FV PMT N", " 625.00"},
                                           KeyCase{"0.000000784 ORANGE + × 2 PV 2 +/- FV 8 I/YR N",
                                                   " 4,231.70"}),
                         keyCaseName);

// RCL shows each register in place of the number being keyed.
INSTANTIATE_TEST_SUITE_P(Recall, TvmKeys,
                         ::testing::Values(KeyCase{"1 PV 2 PMT 3 FV 9 RCL PV", " 1.00"},
                                           KeyCase{"1 PV 2 PMT 3 FV 9 RCL PMT", " 2.00"},
                                           KeyCase{"1 PV 2 PMT 3 FV 9 RCL FV", " 3.00"},
                                           KeyCase{"7 EFF% 9 RCL EFF%", " 7.00"},
                                           KeyCase{"4 CST 5 PRC 6 MAR 9 RCL CST", " 4.00"},
                                           KeyCase{"4 CST 5 PRC 6 MAR 9 RCL PRC", " 5.00"},
                                           KeyCase{"4 CST 5 PRC 6 MAR 9 RCL MAR", " 6.00"}),
                         keyCaseName);

INSTANTIATE_TEST_SUITE_P(Errors, TvmKeys,
                         ::testing::Values(
                             // No interest: no formula, the register keeps its value.
                             KeyCase{"12 N 1000 PV 50 PMT PMT", " 50.00  ERROR TVM"},
                             KeyCase{"5 N 0 I/YR N", " 5.00  ERROR TVM"},
                             KeyCase{"12 N 17 PV 50 +/- PMT PV", " 17.00  ERROR TVM"},
                             // No periods: PMT and FV fail, PV is −FV.
                             KeyCase{"6 I/YR 1000 PV 250 FV 0 FV FV", " 0.00  ERROR TVM"},
                             KeyCase{"6 I/YR 1000 PV PMT", " 0.00  ERROR TVM"},
                             KeyCase{"6 I/YR 500 FV PV", "-500.00"},
                             // N with PV and FV of one sign and no payment.
                             KeyCase{"7 N 6 I/YR 1000 PV 2000 FV N", " 7.00  ERROR TVM"},
                             // I/YR with nothing to start from.
                             KeyCase{"4.25 I/YR 120 N 16000 FV I/YR", " 4.25  ERROR TVM"},
                             // P/YR must be a whole number of at least 1.
                             KeyCase{"2.5 P/YR", " 2.50  ERROR TVM"},
                             KeyCase{"0 P/YR", " 0.00  ERROR TVM"},
                             KeyCase{"4 +/- P/YR", "-4.00  ERROR TVM"}),
                         keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    NoSolution, TvmKeys,
    ::testing::Values(
        // The message shows first, then 0.
        KeyCase{"5 +/- I/YR", " no 5oLutjon"}, KeyCase{"5 +/- I/YR wait", " 0.00"},
        KeyCase{"12 N 1000 PV 100 PMT I/YR", " no 5oLutjon"},
        KeyCase{"12 N 1000 PV 100 PMT I/YR wait", " 0.00"},
        // STO stores a negative rate as keyed.
        KeyCase{"5 +/- STO I/YR", "-5.00"},
        // Start rate 0: the answer is 0, without a message.
        KeyCase{"10 N 1000 PV 50 PMT 500 FV I/YR", " 0.00"},
        // Rates the search finds only by looking below its start, and a plan without PV.
        KeyCase{"60 N 20000 PV 341.01 +/- PMT 0 FV I/YR", " 0.90"},
        KeyCase{"24 N 1000 +/- PV 100 +/- PMT 3600 FV I/YR", " 4.49"},
        KeyCase{"BEG/END 36 N 30000 PV 839.42 +/- PMT I/YR", " 0.50  BEGIN"},
        KeyCase{"120 N 100 +/- PMT 16000 FV I/YR", " 5.56"}),
    keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    PeriodsAndYears, TvmKeys,
    ::testing::Values(KeyCase{"4 P/YR RCL P/YR", " 4.00"}, KeyCase{"30 xP/YR", " 360.00"},
                      KeyCase{"30 STO xP/YR", " 30.00"}, KeyCase{"30 xP/YR 5 RCL xP/YR", " 30.00"},
                      // Nothing keyed: N is solved and shown.
                      KeyCase{"6 I/YR 100000 PV 599.55 +/- PMT xP/YR", " 360.00"},
                      KeyCase{"BEG/END", " 0.00  BEGIN"}, KeyCase{"BEG/END BEG/END", " 0.00"},
                      // BEG/END leaves the prefix waiting for its register.
                      KeyCase{"7 STO BEG/END N", " 7.00  BEGIN"}),
    keyCaseName);

TEST_F(TvmKeys, SolvedRateKeepsItsDigits) {
    keys("360 N 100000 PV 599.55 +/- PMT 0 FV I/YR");
    EXPECT_NEAR(calc.finance.tvmRate, 5.999992, 5e-7);
    EXPECT_EQ(calc.finance.nomRate, calc.finance.tvmRate);
    keys("C 10 N 1000 +/- PV 0 PMT 2000 FV 1 P/YR I/YR");
    EXPECT_NEAR(calc.finance.tvmRate, 7.177349, 5e-7);
}

TEST_F(TvmKeys, NoSolutionSetsBothRatesToZero) {
    keys("7 NOM% 12 N 1000 PV 100 PMT I/YR");
    EXPECT_EQ(calc.finance.tvmRate, 0);
    EXPECT_EQ(calc.finance.nomRate, 0);
    EXPECT_EQ(display().error, ErrorCode::kNone);
}

TEST_F(TvmKeys, FailedSolveLeavesTheRegister) {
    keys("7 N 6 I/YR 1000 PV 2000 FV N");
    EXPECT_EQ(calc.finance.tvmN, 7);
}

TEST_F(TvmKeys, PeriodsPerYearRescalesTheYears) {
    keys("30 xP/YR 24 P/YR");
    EXPECT_EQ(calc.finance.periodsPerYear, 24);
    EXPECT_EQ(calc.finance.tvmYears, 15);
    EXPECT_EQ(calc.finance.tvmN, 360);
    keys("2.5 P/YR");
    EXPECT_EQ(calc.finance.periodsPerYear, 24);
    EXPECT_EQ(calc.finance.tvmYears, 15);
}

TEST_F(TvmKeys, InfinitePeriodsPerYearIsRefused) {
    keys("1 E 999 P/YR");
    EXPECT_EQ(display().error, ErrorCode::kTvm);
    EXPECT_EQ(calc.finance.periodsPerYear, 12);
    EXPECT_EQ(keys("C 360 N 6 I/YR 100000 PV 0 FV PMT"), "-599.55");
}

TEST_F(TvmKeys, YearsKeyWritesNOnlyWithoutPrefix) {
    keys("30 xP/YR");
    EXPECT_EQ(calc.finance.tvmYears, 30);
    EXPECT_EQ(calc.finance.tvmN, 360);
    keys("CALL 30 STO xP/YR");
    EXPECT_EQ(calc.finance.tvmYears, 30);
    EXPECT_EQ(calc.finance.tvmN, 0);
    keys("CALL 6 I/YR 100000 PV 599.55 +/- PMT xP/YR");
    EXPECT_NEAR(calc.finance.tvmN, 360.0008820660839, 1e-9);
    EXPECT_NEAR(calc.finance.tvmYears, 30.00007350550699, 1e-9);
}

TEST_F(TvmKeys, PrefixesWithoutMeaningActAsNone) {
    // DISP waits for a digit or =; a TVM key under it stores and ends the prefix.
    EXPECT_EQ(keys("360 DISP N"), " 360.00");
    EXPECT_EQ(calc.finance.tvmN, 360);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    // So does a cash-flow prefix.
    EXPECT_EQ(keys("C 5 STO CFj PV"), " 5.00");
    EXPECT_EQ(calc.finance.tvmPV, 5);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
}

TEST_F(TvmKeys, RecallMarksTheShownValue) {
    keys("6 I/YR RCL I/YR");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kRecall);
    // A recall with an operation waiting leaves the operation.
    keys("C 2 + RCL I/YR");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kAdd);
    EXPECT_EQ(keys("="), " 8.00");
}

}  // namespace
}  // namespace zantor
