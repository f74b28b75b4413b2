// Σ+, Σ-, CLΣ, the statistics functions with SWAP's second result, and the recall of the
// sums, pressed as a user presses them. Each row starts from a fresh machine at DISP 2.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

// The points (1, 2), (2, 4), (3, 6): a line through the origin with slope 2.
const std::string kLine = "1 INPUT 2 S+ 2 INPUT 4 S+ 3 INPUT 6 S+ ";

class StatKeys : public KeySequence {};

TEST_P(StatKeys, ShowTheExpectedScreen) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Points, StatKeys,
    ::testing::Values(
        // Σ+ and Σ- show n; x INPUT y gives a pair, a lone number the point (x, 0).
        KeyCase{"2 INPUT 3 S+", " 1.00"}, KeyCase{"2 INPUT 3 S+ 5 S+", " 2.00"},
        KeyCase{"PURPLE S+", " 1.00"}, KeyCase{"2 + 3 S+ sumx", " 5.00"},
        KeyCase{"2 INPUT 3 S+ sumy", " 3.00"}, KeyCase{"5 S+ sumy", " 0.00"},
        KeyCase{"5 S+ S-", " 0.00"}, KeyCase{"5 S+ S- S- n", " 0.00"},
        KeyCase{"2 INPUT 3 S+ 2 INPUT 3 S- sumxy", " 0.00"},
        // CLΣ clears the sums and the display.
        KeyCase{kLine + "Sx,Sy CLS", " 0.00"}, KeyCase{kLine + "CLS n", " 0.00"}),
    keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    Functions, StatKeys,
    ::testing::Values(
        KeyCase{kLine + "xbar,ybar", " 2.00  STAT"},
        KeyCase{kLine + "xbar,ybar SWAP", " 4.00  STAT"},
        KeyCase{kLine + "xbar,ybar SWAP SWAP", " 2.00  STAT"},
        KeyCase{kLine + "4 yhat,m", " 8.00  STAT"}, KeyCase{kLine + "4 yhat,m SWAP", " 2.00  STAT"},
        KeyCase{kLine + "4 xhat,r", " 2.00  STAT"}, KeyCase{kLine + "4 xhat,r SWAP", " 1.00  STAT"},
        KeyCase{kLine + "Sx,Sy", " 1.00  STAT"}, KeyCase{kLine + "Sx,Sy SWAP", " 2.00  STAT"},
        KeyCase{kLine + "sigmax,sigmay", " 0.82  STAT"},
        KeyCase{kLine + "sigmax,sigmay SWAP", " 1.63  STAT"},
        // x weighted by y: 28 ÷ 12; it has no second result and puts STAT out.
        KeyCase{kLine + "xbarw", " 2.33"}, KeyCase{kLine + "Sx,Sy xbarw", " 2.33"},
        // The estimates complete pending arithmetic for their argument.
        KeyCase{kLine + "1 + 3 yhat,m", " 8.00  STAT"},
        // A second result of 0 leaves STAT as it was, and SWAP then shows that 0.
        KeyCase{"3 S+ 4 S+ xbar,ybar", " 3.50"},
        KeyCase{"1 INPUT 1 S+ 3 INPUT 1 +/- S+ Sx,Sy xbar,ybar", " 2.00  STAT"},
        KeyCase{"1 INPUT 1 S+ 3 INPUT 1 +/- S+ Sx,Sy xbar,ybar SWAP", " 0.00  STAT"},
        // The functions leave a pending prefix in place.
        KeyCase{kLine + "RCL xbar,ybar 3", " 0.00  STAT"}),
    keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    Failures, StatKeys,
    ::testing::Values(KeyCase{"xbar,ybar", " 0.00  ERROR STAT"},
                      KeyCase{"5 S+ Sx,Sy", " 0.00  ERROR STAT"},
                      KeyCase{"sigmax,sigmay", " 0.00  ERROR STAT"},
                      KeyCase{"2 S+ 2 S+ 5 xhat,r", " 5.00  ERROR STAT"},
                      KeyCase{"2 S+ 2 S+ 5 yhat,m", " 5.00  ERROR STAT"},
                      KeyCase{"1 INPUT 3 S+ 2 INPUT 3 S+ 5 xhat,r", " 5.00  ERROR STAT"},
                      KeyCase{"1 S+ xbarw", " 0.00  ERROR STAT"},
                      // A failure keeps the earlier second result for SWAP.
                      KeyCase{"1 INPUT 2 S+ 1 INPUT 4 S+ xbar,ybar 5 xhat,r", " 5.00  STAT"},
                      KeyCase{"1 INPUT 2 S+ 1 INPUT 4 S+ xbar,ybar 5 xhat,r SWAP", " 3.00  STAT"},
                      KeyCase{kLine + "xbar,ybar CLS Sx,Sy SWAP", " 0.00  ERROR STAT"}),
    keyCaseName);

// Σ- takes points that were never added, and the sums then hold spreads below 0 that no
// rounding made: the estimates follow their formulas on them, and a deviation, which has no
// square root there, fails.
const std::string kRemoved = "0 INPUT 1 S+ 0 INPUT 3 S+ 0 INPUT 5 S+ 1 INPUT 4 S- ";

INSTANTIATE_TEST_SUITE_P(
    RemovedPoints, StatKeys,
    ::testing::Values(KeyCase{"Σ+ ORANGE Σ+ Σ+ ORANGE 5", " 0.00"},
                      KeyCase{"Σ+ Σ+ INPUT ORANGE Σ+ ORANGE 4", " 1.00  STAT"},
                      KeyCase{"Σ+ Σ+ INPUT ORANGE Σ+ ORANGE 4 SWAP", "-1.06  STAT"},
                      KeyCase{kRemoved + "5 yhat,m", " 8.00  STAT"},
                      // x spreads below 0 and y above: no correlation, so no second result.
                      KeyCase{kRemoved + "5 xhat,r", " 2.00"},
                      KeyCase{kRemoved + "Sx,Sy", " 0.00  ERROR STAT"},
                      KeyCase{kRemoved + "sigmax,sigmay", " 0.00  ERROR STAT"}),
    keyCaseName);

INSTANTIATE_TEST_SUITE_P(
    Sums, StatKeys,
    ::testing::Values(KeyCase{kLine + "n", " 3.00"}, KeyCase{kLine + "sumx", " 6.00"},
                      KeyCase{kLine + "sumy", " 12.00"}, KeyCase{kLine + "sumx2", " 14.00"},
                      KeyCase{kLine + "sumy2", " 56.00"}, KeyCase{kLine + "sumxy", " 28.00"},
                      // RCL completes with them; STO and DISP make them do nothing.
                      KeyCase{kLine + "9 RCL n", " 3.00"}, KeyCase{kLine + "9 STO n", " 9_"},
                      KeyCase{kLine + "9 STO n 1 RCL 1", " 9.00"},
                      KeyCase{kLine + "9 DISP n", " 9_"},
                      // A recalled sum is the operand of pending arithmetic.
                      KeyCase{kLine + "7 + n", " 3.00  PEND"},
                      KeyCase{kLine + "7 + n =", " 10.00"}),
    keyCaseName);

class StatRecords : public CalculatorTest {};

TEST_F(StatRecords, TheKeysKeepThePrefixAndTheInputState) {
    keys("2 INPUT 3 S+");
    EXPECT_FALSE(display().inputAnnunciator);
    EXPECT_EQ(calc.stats.sumXY, 6);
    keys("STO S+");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kSto);
    keys("RCL sumx");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kRecall);
}

TEST_F(StatRecords, ClearAllKeepsTheSumsAndClearingTheSumsKeepsTheRest) {
    keys("5 S+ 7 STO 1 CALL");
    EXPECT_EQ(calc.stats.statN, 1);
    EXPECT_EQ(calc.stats.sumX, 5);
    keys("4 CFj 7 STO 1 CLS");
    EXPECT_EQ(calc.stats.statN, 0);
    EXPECT_EQ(calc.stats.sumX, 0);
    EXPECT_EQ(calc.storage[1], 7);
    EXPECT_EQ(calc.cashFlows[0], 4);
}

}  // namespace
}  // namespace zantor
