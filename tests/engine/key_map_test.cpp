// The key map's prefix columns: which keys complete or clear a pending prefix and which leave
// it waiting, for keys whose job under a prefix differs from their job without one.
#include <gtest/gtest.h>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "pictures/resource_ids.h"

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

// While a key is still held, the key map's end says whether its shift has ended already or
// ends at the release: MAR, AMORT and the keys that show a cash-flow register end it at once.
struct HeldShiftCase {
    const char* before;  // keys pressed and released first
    KeyCode shiftKey;
    KeyCode held;
    ShiftState whileHeld;
};

TEST(KeyMap, SomeKeysEndTheirShiftBeforeTheRelease) {
    const HeldShiftCase cases[] = {
        {"", key::kPurple, key::kMAR, ShiftState::kNone},
        {"", key::kOrange, key::kFV, ShiftState::kNone},                 // AMORT
        {"1000 CFj", key::kPurple, key::kCFj, ShiftState::kNone},        // the next flow
        {"1000 CFj 2 CFj", key::kOrange, key::kCFj, ShiftState::kNone},  // Nj
        {"RCL CFj", key::kPurple, key::k3, ShiftState::kNone},           // a register number
        // STO CFj keeps the shift to the release, as do the keys that end with the closing step.
        {"STO", key::kPurple, key::kCFj, ShiftState::kPurple},
        {"STO CFj", key::kOrange, key::kPoint, ShiftState::kOrange},
        {"", key::kOrange, key::kAdd, ShiftState::kOrange},  // x²
        {"", key::kOrange, key::kMAR, ShiftState::kOrange},  // BEG/END
    };
    for (const HeldShiftCase& c : cases) {
        ManualClock clock;
        Calculator calc{clock};
        calc.loadWithoutPictures();
        ASSERT_TRUE(runKeys(calc, clock, c.before)) << c.before;
        ASSERT_TRUE(calc.pressCommand(IDM_KEY_FIRST + c.shiftKey));
        calc.pressKey(c.held);
        EXPECT_EQ(static_cast<int>(calc.shift), static_cast<int>(c.whileHeld))
            << c.before << " then key " << c.held;
        EXPECT_FALSE(calc.display->shiftAnnunciator || calc.display->statsAnnunciator)
            << c.before << " then key " << c.held;
    }
}

}  // namespace
}  // namespace zantor
