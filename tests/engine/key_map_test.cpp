// The key map's prefix columns: which keys complete or clear a pending prefix and which leave
// it waiting, for keys whose job under a prefix differs from their job without one.
#include <gtest/gtest.h>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"

namespace zantor {
namespace {

struct PrefixCase {
    const char* keys;
    PrefixMode after;
};

TEST(KeyMap, PrefixesEndOnlyWhereAKeyCompletesThem) {
    const PrefixCase cases[] = {
        // IRR/YR, NPV and AMORT end any prefix.
        {"RCL IRR/YR", PrefixMode::kNone},
        {"STO NPV", PrefixMode::kNone},
        {"DISP AMORT", PrefixMode::kNone},
        {"RCL CFj AMORT", PrefixMode::kNone},
        // The orange functions of the digits and the operator keys, BEG/END and SWAP leave it.
        {"RCL x̄,ȳ", PrefixMode::kRcl},
        {"STO CFj x̂,r", PrefixMode::kStoCashFlow},
        {"STO e^x", PrefixMode::kSto},
        {"DISP ORANGE 1", PrefixMode::kDisp},
        {"STO x²", PrefixMode::kSto},
        {"RCL CFj 1/x", PrefixMode::kRclCashFlow},
        {"STO BEG/END", PrefixMode::kSto},
        {"STO SWAP", PrefixMode::kSto},
        // Operators wait under every prefix but STO CFj and RCL CFj, where + and - step.
        {"RCL ×", PrefixMode::kRcl},
        {"DISP +", PrefixMode::kDisp},
        {"RCL CFj ×", PrefixMode::kRclCashFlow},
        {"STO CFj +", PrefixMode::kNone},
        // The sums complete RCL only; under another prefix they do nothing.
        {"RCL n", PrefixMode::kNone},
        {"STO n", PrefixMode::kSto},
        {"DISP n", PrefixMode::kDisp},
        {"RCL CFj PURPLE 4", PrefixMode::kRclCashFlow},
        // Purple 1 to 3 and orange 0 are digits, to the register number too.
        {"RCL CFj PURPLE 3", PrefixMode::kNone},
        {"STO ORANGE 0", PrefixMode::kNone},
        // The point of a register number keeps the prefix for the digit to come.
        {"STO CFj .", PrefixMode::kStoCashFlow},
        {"RCL CFj ./,", PrefixMode::kRclCashFlow},
        // = completes DISP alone; C clears every prefix; register keys complete theirs.
        {"DISP =", PrefixMode::kNone},
        {"RCL =", PrefixMode::kRcl},
        {"RCL C", PrefixMode::kNone},
        {"RCL MU", PrefixMode::kNone},
        {"STO CFj FV", PrefixMode::kNone},
    };
    for (const PrefixCase& c : cases) {
        ManualClock clock;
        Calculator calc{clock};
        calc.loadWithoutPictures();
        ASSERT_TRUE(runKeys(calc, clock, c.keys)) << c.keys;
        EXPECT_EQ(static_cast<int>(calc.prefixMode), static_cast<int>(c.after)) << c.keys;
    }
}

}  // namespace
}  // namespace zantor
