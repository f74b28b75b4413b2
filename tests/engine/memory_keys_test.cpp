// Storage registers, storage arithmetic, M, SWAP, INPUT, DISP, RND and the clearing keys.
#include <cmath>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

const KeyCase kRegisterCases[] = {
    {"5 STO 3", " 5.00"},
    {"5 STO 3 C RCL 3", " 5.00"},
    {"5 STO 3 2 STO + 3 RCL 3", " 7.00"},
    {"5 STO 3 2 STO - 3 RCL 3", " 3.00"},
    {"5 STO 3 2 STO × 3 RCL 3", " 10.00"},
    {"5 STO 3 2 STO ÷ 3 RCL 3", " 2.50"},
    {"5 STO 3 0 STO ÷ 3 RCL 3", " 0.00  ERROR FUNC"},
    // The storage operator survives a recall between STO and the digit.
    {"3 STO 5 4 STO 6 STO × RCL 5 STO 6 RCL 6", " 12.00"},
    // STO stores the keyed number; the waiting addition is untouched.
    {"2 + 3 STO 1 =", " 5.00"},
    {"2 + 3 STO 1 = RCL 1", " 3.00"},
    // A prefix survives the keys that do not complete it.
    {"3 STO 5 C 4 RCL + 5 =", " 7.00"},
    {"5 STO 3 9 STO RCL 3", " 5.00"},
    {"5 STO 3 9 STO C 3", " 3_"},
    {"9 STO x² 1 C RCL 1", " 81.00"},
    // The purple shift leaves 0-3 digits, the orange shift leaves 0.
    {"4 STO PURPLE 2 C RCL 2", " 4.00"},
    {"4 STO ORANGE 0 C RCL 0", " 4.00"},
    {"PURPLE 3 ORANGE 0", " 30_"},
    // The M register.
    {"7 →M", " 7.00"},
    {"7 →M 3 M+", " 3.00"},
    {"7 →M 3 M+ RM", " 10.00"},
    {"7 →M C 2 + RM =", " 9.00"},
    {"7 PURPLE →M C PURPLE RM", " 7.00"},
    // SWAP trades the keyed number with the waiting operand.
    {"5 - 8 SWAP", " 5.00  PEND"},
    {"5 - 8 SWAP =", " 3.00"},
    {"2 y^x 3 SWAP =", " 9.00"},
    {"8 SWAP", " 8_"},
    // INPUT.
    {"5 INPUT", " 5.00  INPUT"},
    {"2 + 3 INPUT", " 5.00  INPUT"},
    // DISP.
    {"DISP 4", " 0.0000"},
    {"2 ÷ 3 = DISP 4", " 0.6667"},
    {"2 ÷ 3 = DISP 0", " 0.7"},
    {"2 ÷ 3 = DISP =", " 666666666666"},
    {"2 ÷ 3 = DISP = wait", " 0.67"},
    {"2 ÷ 3 = DISP ORANGE =", " 666666666666"},
    {"2 ÷ 3 = DISP PURPLE =", " 666666666666"},
    // DISP = ends an entry in progress: the keyed number's digits show, and it is kept.
    {"123 DISP =", " 123000000000"},
    {"123 DISP = wait", " 123.00"},
    {"123 DISP = + 4 =", " 127.00"},
    {"PURPLE =", " 0.00"},
    // RND makes the value the rounded number.
    {"2 ÷ 3 = RND", " 0.67"},
    {"2 ÷ 3 = RND × 3 =", " 2.01"},
    {"2 ÷ 3 = RND DISP 4", " 0.6700"},
    // An overflow is no number to round: its substitute value stands.
    {"9 E 999 RND", " 0FL0"},
    {"9 E 999 RND wait", " 1.00E300"},
    {"9 E 200 x² RND", " 1.00E300"},
    // Rounded to thirteen integer digits, of which the display shows twelve.
    {"999999999999 + .5 = DISP 0 RND", " 1E12"},
    {"999999999999 + .5 = DISP 0 +/- +", "-1E12  PEND"},
    // Entry editing keys reach the display.
    {"12 . 5 +/-", "-12.5_"},
    {"12 PURPLE . 5 PURPLE +/-", "-12.5_"},
    {"5 E 3 +", " 5,000.00  PEND"},
    {"1234 . 5 ./,", " 1.234,5_"},
    {"12 ←", " 1_"},
    {"12 PURPLE ←", " 1_"},
    // +/- on the amortization range negates the value behind it, not the text.
    {"100 PV AMORT +/- +", "-100.00  PEND"},
};
INSTANTIATE_TEST_SUITE_P(RegisterKeys, KeySequence, ::testing::ValuesIn(kRegisterCases),
                         keyCaseName);

const KeyCase kClearCases[] = {
    // C while keying with something pending clears only the entry.
    {"2 + 3 C", " 0.00  PEND"},
    {"2 + 3 C 4 =", " 6.00"},
    {"2 × 3 K = 5 C 4 =", " 12.00"},
    {"5 INPUT 6 C", " 0.00  INPUT"},
    // Otherwise it clears the operation at hand.
    {"2 + C", " 0.00"},
    {"2 + C 4 =", " 4.00"},
    {"2 + 3 C C 4 =", " 4.00"},
    {"2 × 3 K = C 4 =", " 4.00"},
    {"5 INPUT C", " 0.00"},
    {"5 ÷ 0 = C", " 0.00"},
    {"PURPLE C", " 0.00"},
    // C keeps the outer levels waiting.
    {"2 × ( 3 + C 4 ) =", " 8.00"},
    // ← removes an error first.
    {"5 ÷ 0 = ←", " 0.00"},
    // C ALL.
    {"CALL", " 12  P_YR"},
    {"CALL wait", " 0.00"},
    {"2 + 3 CALL", " 12  P_YR"},
    {"2 + 3 CALL wait", " 0.00"},
    {"2 + 3 CALL wait 4 =", " 4.00"},
    {"5 STO 1 7 →M CALL RCL 1 + RM =", " 0.00"},
};
INSTANTIATE_TEST_SUITE_P(ClearKeys, KeySequence, ::testing::ValuesIn(kClearCases), keyCaseName);

using RegisterState = CalculatorTest;

TEST_F(RegisterState, StorePlainAndCompleted) {
    keys("5 STO 3");
    EXPECT_EQ(calc.storage[3], 5);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    keys("2 STO + 3");
    EXPECT_EQ(calc.storage[3], 7);
    EXPECT_EQ(calc.storeOp, PendingOp::kNone);
    keys("0 STO ÷ 3");
    EXPECT_EQ(calc.storage[3], 0);
    EXPECT_EQ(display().error, ErrorCode::kFunc);
}

TEST_F(RegisterState, StorageOperatorWaitsWithStoPending) {
    keys("STO ×");
    EXPECT_EQ(calc.storeOp, PendingOp::kMultiply);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kSto);
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kNone);
    keys("C");
    EXPECT_EQ(calc.storeOp, PendingOp::kNone);
}

TEST_F(RegisterState, RecallArmsTheRecallMarkerOnlyWhenNothingWaits) {
    keys("RCL 3");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kRecall);
    keys("C 2 + RCL 3");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kAdd);
    keys("RM");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kAdd);
}

TEST_F(RegisterState, MemoryNeverHoldsANonNumber) {
    keys("9 E 999 →M");
    EXPECT_EQ(calc.memory, INFINITY);
    keys("9 +/- E 999 M+");
    EXPECT_EQ(calc.memory, 0);
    EXPECT_EQ(display().error, ErrorCode::kFunc);
}

TEST_F(RegisterState, SecondInputFeedsTheWaitingOperand) {
    keys("5 INPUT 7 INPUT");
    EXPECT_EQ(calc.secondValue, 5);
    EXPECT_EQ(calc.pendingOperand[0], 7);
}

TEST_F(RegisterState, SwapWithASecondStatisticsResult) {
    calc.secondValue = 9;
    display().statSecond = true;
    EXPECT_EQ(keys("4 SWAP"), " 9.00  STAT");
    EXPECT_EQ(calc.secondValue, 4);
    EXPECT_EQ(keys("SWAP"), " 4.00  STAT");
    EXPECT_EQ(calc.secondValue, 9);
}

TEST_F(RegisterState, RoundedNumberCountsAsKeyed) {
    keys("2 ÷ 3 = RND");
    EXPECT_EQ(display().value, 0.67);
    EXPECT_TRUE(display().entering);
    EXPECT_EQ(keys("4"), " 4_");
}

TEST_F(RegisterState, DispEqualsEndsTheEntry) {
    keys("123 DISP =");
    EXPECT_FALSE(display().entering);
    EXPECT_EQ(display().value, 123);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
}

TEST_F(RegisterState, ClearAllKeepsWhatItShould) {
    keys("5 STO 9 7 →M 2 + 3 × 4 K");
    calc.finance.tvmPV = 100;
    calc.finance.periodsPerYear = 4;
    calc.finance.irrRate = 3;
    calc.stats.statN = 2;
    calc.cashFlows[4] = 10;
    calc.flowCounts[4] = 3;
    calc.flowIndex = 4;
    calc.flowIndexTens = true;
    calc.amortBalance = 50;
    display().beginMode = true;
    keys("6 INPUT ( STO");

    EXPECT_EQ(keys("CALL"), " 4  P_YR  BEGIN");
    EXPECT_EQ(calc.storage[9], 0);
    EXPECT_EQ(calc.memory, 0);
    EXPECT_EQ(calc.finance.tvmPV, 0);
    EXPECT_EQ(calc.finance.irrRate, 0);
    EXPECT_EQ(calc.cashFlows[4], 0);
    EXPECT_EQ(calc.flowCounts[4], 1);
    EXPECT_EQ(calc.flowIndex, 0);
    EXPECT_EQ(calc.secondValue, 0);
    EXPECT_EQ(calc.constantOp, PendingOp::kNone);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    for (int i = 0; i < kLevelCount; ++i) {
        EXPECT_EQ(calc.pendingOp[i], PendingOp::kNone) << i;
        EXPECT_EQ(calc.pendingOperand[i], 0) << i;
    }
    EXPECT_FALSE(display().inputAnnunciator);
    // Kept.
    EXPECT_EQ(calc.finance.periodsPerYear, 4);
    EXPECT_EQ(calc.stats.statN, 2);
    EXPECT_EQ(calc.amortBalance, 50);
    EXPECT_TRUE(calc.flowIndexTens);
    EXPECT_EQ(calc.level, 1);
    EXPECT_TRUE(display().beginMode);
    EXPECT_EQ(keys("wait"), " 0.00  BEGIN");
}

TEST_F(RegisterState, ClearAllShowsPeriodsPerYearAsASaturatedWholeNumber) {
    const struct {
        double periodsPerYear;
        const char* screen;
    } rows[] = {
        {12, " 12  P_YR"},       {2.9, " 2  P_YR"},
        {1e12, " 2147483647"},  // the text runs past the thirteenth cell
        {-1e12, " -2147483648"}, {std::nan(""), " 0  P_YR"},
    };
    for (const auto& row : rows) {
        calc.finance.periodsPerYear = row.periodsPerYear;
        EXPECT_EQ(keys("CALL"), row.screen) << row.periodsPerYear;
    }
}

TEST_F(RegisterState, ClearLeavesOuterLevelsAndRegistersAlone) {
    keys("5 STO 2 7 →M 2 × ( 3 + 9 C");
    keys("C");
    EXPECT_EQ(calc.level, 1);
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kMultiply);
    EXPECT_EQ(calc.pendingOp[1], PendingOp::kNone);
    EXPECT_EQ(calc.pendingOperand[1], 3);
    EXPECT_EQ(calc.storage[2], 5);
    EXPECT_EQ(calc.memory, 7);
}

}  // namespace
}  // namespace zantor
