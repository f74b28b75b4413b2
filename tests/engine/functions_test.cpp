// One-number functions and the percentage keys.
#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

// A function works on the shown number and leaves the waiting operation alone: 2 + 3 x² = gives 2
// + 9 = 11. After 200 +, 10 % is 10 % of 200, so 20; with nothing waiting it is 0.10. The last
// factorial that fits a double is 170!, and from 171 on the overflow message appears, with 1E300
// behind it.
const KeyCase kFunctionCases[] = {
    {"3 x²", " 9.00"},
    {"2 + 3 x² =", " 11.00"},
    {"1 E 200 x²", " 0FL0"},
    {"9 √x", " 3.00"},
    {"4 +/- √x", "-4.00  ERROR FUNC"},
    {"2 + 9 √x", " 3.00  PEND"},
    {"2 + 9 √x =", " 5.00"},
    {"0 1/x", " 0.00  ERROR FUNC"},
    {"4 1/x", " 0.25"},
    {"1 e^x", " 2.72"},
    {"1 e^x LN", " 1.00"},
    {"0 LN", " 0.00  ERROR FUNC"},
    {"5 +/- LN", "-5.00  ERROR FUNC"},
    {"5 n!", " 120.00"},
    {"0 n!", " 1.00"},
    {"1 n!", " 1.00"},
    {"2.5 n!", " 2.50  ERROR FUNC"},
    {"3 +/- n!", "-3.00  ERROR FUNC"},
    {"170 n!", " 7.26E306"},
    {"171 n!", " 0FL0"},
    {"172 n!", " 0FL0"},
    {"172 n! wait", " 1.00E300"},
    {"1 E 999 n!", " 0FL0"},
    // The functions leave STO pending.
    {"4 STO √x 1 C RCL 1", " 2.00"},
    {"200 + 10 %", " 20.00  PEND"},
    {"10 %", " 0.10"},
    {"100 INPUT 110 %CHG", " 10.00"},
    {"50 INPUT 40 + 20 %CHG", " 20.00"},
    {"0 INPUT 5 %CHG", " 0.00  ERROR FUNC"},
    {"80 INPUT 60 %CHG", "-25.00"},
    {"PURPLE %", " 0.00"},
};
INSTANTIATE_TEST_SUITE_P(Functions, KeySequence, ::testing::ValuesIn(kFunctionCases), keyCaseName);

using FunctionState = CalculatorTest;

TEST_F(FunctionState, FactorialOverflowKeepsTheTagsAndPutsOutShift) {
    keys("172 ORANGE");
    display().cashFlowTag = 1;
    // This 3 is n! under the shift. The tag is planted after ORANGE, since an earlier key would
    // have put it out.
    keys("3");
    EXPECT_EQ(display().cashFlowTag, 1);
    EXPECT_FALSE(display().shiftAnnunciator);
    EXPECT_EQ(display().value, 1e300);
    EXPECT_TRUE(display().messageShown);
}

TEST_F(FunctionState, PercentArmsAndOperatorsDisarm) {
    keys("200 + 10 %");
    EXPECT_TRUE(calc.percentPending);
    // percentValue keeps the 10 as keyed, while the screen shows the 20 worked out from it.
    EXPECT_EQ(calc.percentValue, 10);
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kAdd);
    keys("x²");
    EXPECT_FALSE(calc.percentPending);
    // Not every function disarms: x² did, e^x does not.
    keys("10 % e^x");
    EXPECT_TRUE(calc.percentPending);
    keys("+");
    EXPECT_FALSE(calc.percentPending);
}

TEST_F(FunctionState, PercentChangeEndsInputAndCompletesEveryLevel) {
    keys("50 INPUT 2 × ( 10 + 20");
    // The open levels are worked first: 10 + 20 = 30, then 2 × 30 = 60, and 60 is 20 % above the
    // 50 from INPUT.
    EXPECT_EQ(keys("%CHG"), " 20.00");
    EXPECT_EQ(calc.level, 0);
    EXPECT_FALSE(display().inputAnnunciator);
    EXPECT_EQ(calc.secondValue, 50);
}

}  // namespace
}  // namespace zantor
