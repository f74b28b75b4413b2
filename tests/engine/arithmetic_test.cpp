// Chain arithmetic: no precedence, parentheses, the K constant, percentages and the errors.
#include <cmath>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

const KeyCase kChainCases[] = {
    // Strictly left to right: × completes the waiting addition first.
    {"2 + 3 ×", " 5.00  PEND"},
    {"2 + 3 × 4 =", " 20.00"},
    {"2 + +", " 4.00  PEND"},
    {"10 - 4 - 1 =", " 5.00"},
    {"2 y^x 10 =", " 1,024.00"},
    // = leaves the recall marker, which the next operator passes through.
    {"5 + 1 =", " 6.00"},
    {"5 + 1 = +", " 6.00  PEND"},
    {"5 + 1 = + 2 =", " 8.00"},
    // Parentheses.
    {"2 × ( 3 + 4 )", " 7.00  PEND"},
    {"2 × ( 3 + 4 ) =", " 14.00"},
    {"2 × ( 3 + 4 =", " 14.00"},
    {"1 + ( 2 × ( 3 + 4 ) ) =", " 15.00"},
    {"12 ( 3", " 123_"},
    {"2 + ( 3 )", " 3.00  PEND"},
    {"2 + 3 )", " 5.00"},
    {"( ( ( ( (", " 0.00  ERROR FULL"},
    // Errors stand in place of the result and the chain goes on.
    {"5 ÷ 0 =", " 0.00  ERROR FUNC"},
    {"5 ÷ 0 + 3 =", " 3.00  ERROR FUNC"},
    {"0 y^x 0 =", " 0.00  ERROR FUNC"},
    {"0 y^x 2 +/- =", "-2.00  ERROR FUNC"},
    {"0 y^x 2 =", " 0.00"},
    {"9 E 200 × 9 E 200 =", " 0FL0"},
    {"9 E 200 × 9 E 200 = wait", " 1.00E300"},
    {"9 E 200 × 9 E 200 = + 1 =", " 1.00E300"},
    // No number is a domain error: 0 stands in its place, also as a waiting operand.
    {"2 +/- y^x 0.5 =", " 0.00  ERROR FUNC"},
    {"2 +/- y^x 0.5 + 3 =", " 3.00  ERROR FUNC"},
    // The K constant.
    {"2 × 3 K", " 3.00  PEND"},
    {"2 × 3 K =", " 6.00"},
    {"2 × 3 K = 4 =", " 12.00"},
    {"2 × 3 K = 4 = =", " 36.00"},
    {"10 - 4 K = 20 =", " 16.00"},
    {"2 × 3 = K 7 =", " 6.00"},
    {"2 × 3 K = 4 + 1 =", " 5.00"},
    {"7 K =", " 7.00"},
    {"1 + 2 K = 50 % =", " 0.75"},
    // ) under a repeating constant still closes its level: no recall marker is left behind
    // for the next ( to find, so K there has nothing to arm and = repeats × 3.
    {"2 × 3 K = 5 STO 1 ( RCL 1 )", " 15.00"},
    {"2 × 3 K = 5 STO 1 ( RCL 1 ) ( 4 K =", " 12.00"},
    // Percent of the waiting operand.
    {"200 + 10 %", " 20.00  PEND"},
    {"200 + 10 % =", " 220.00"},
    {"200 - 10 % =", " 180.00"},
    {"200 × 10 % =", " 20.00"},
    {"200 ÷ 10 % =", " 2,000.00"},
    {"10 %", " 0.10"},
};
INSTANTIATE_TEST_SUITE_P(ChainArithmetic, KeySequence, ::testing::ValuesIn(kChainCases),
                         keyCaseName);

using ChainState = CalculatorTest;

TEST_F(ChainState, UnclosedParenthesesAreAllCompletedByEquals) {
    keys("2 × ( ( 3 + 4 =");
    EXPECT_EQ(calc.level, 0);
    EXPECT_EQ(calc.pendingOp[1], PendingOp::kNone);
    EXPECT_EQ(calc.pendingOp[2], PendingOp::kNone);
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kRecall);
}

TEST_F(ChainState, AFifthParenthesisKeepsFourLevelsOpen) {
    keys("( ( ( ( ( 2 + 3 ) ) ) ) ) 7");
    // Closing levels leaves PEND lit until the next =.
    EXPECT_EQ(screen(), " 7_  PEND ERROR FULL");
    EXPECT_EQ(calc.level, 0);
    keys("( ( ( ( (");
    EXPECT_EQ(calc.level, 4);
}

TEST_F(ChainState, ApplyOpRulesWithoutKeys) {
    struct Row {
        double a;
        PendingOp code;
        double b;
        double result;
        ErrorCode error;
    };
    const Row rows[] = {
        {7, PendingOp::kAdd, 2, 9, ErrorCode::kNone},
        {7, PendingOp::kSubtract, 2, 5, ErrorCode::kNone},
        {7, PendingOp::kMultiply, 2, 14, ErrorCode::kNone},
        {7, PendingOp::kDivide, 2, 3.5, ErrorCode::kNone},
        {7, PendingOp::kDivide, 0, 0, ErrorCode::kFunc},
        {2, PendingOp::kPower, 3, 8, ErrorCode::kNone},
        {0, PendingOp::kPower, 0, 0, ErrorCode::kFunc},
        {0, PendingOp::kPower, -3, -3, ErrorCode::kFunc},
        {7, PendingOp::kNone, 2, 2, ErrorCode::kNone},
        {7, PendingOp::kRecall, 2, 2, ErrorCode::kNone},
        {-8, PendingOp::kPower, 0.5, 0, ErrorCode::kFunc},
        {INFINITY, PendingOp::kSubtract, INFINITY, 0, ErrorCode::kFunc},
        {INFINITY, PendingOp::kMultiply, 0, 0, ErrorCode::kFunc},
        {7, static_cast<PendingOp>(6), 2, 2, ErrorCode::kNone},
        {7, static_cast<PendingOp>(-1), 2, 2, ErrorCode::kNone},
    };
    for (const Row& row : rows) {
        display().error = ErrorCode::kNone;
        const int code = static_cast<int>(row.code);
        EXPECT_EQ(calc.applyOp(row.a, row.code, row.b), row.result) << code;
        EXPECT_EQ(display().error, row.error) << code;
    }
}

TEST_F(ChainState, InfiniteOperandWaitsUnchanged) {
    keys("9 E 200 × 9 E 200 ×");
    EXPECT_TRUE(std::isinf(calc.pendingOperand[0]));
    EXPECT_EQ(display().value, 1e300);
}

// A negative base with a fractional exponent gives no number; the keys after it still work.
TEST_F(ChainState, KeysAfterANonNumberWork) {
    keys("2 +/- y^x 0.5 +");
    EXPECT_EQ(display().error, ErrorCode::kFunc);
    EXPECT_EQ(calc.pendingOperand[0], 0);
    keys("C C 2 +/- y^x 0.5 =");
    EXPECT_EQ(display().error, ErrorCode::kFunc);
    EXPECT_EQ(keys("+ 3 ="), " 3.00  ERROR FUNC");
    EXPECT_EQ(keys("C 4 × 2 ="), " 8.00");
}

}  // namespace
}  // namespace zantor
