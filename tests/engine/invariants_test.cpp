// Long random key streams over the ordinary keys: whatever is pressed, the parenthesis levels
// stay in range, no operation waits above the current level, and no register holds a
// non-number. (Run under the sanitizers this also shows any undefined behaviour.)
#include <cmath>
#include <random>

#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Every key of the core with its shift; the financial and statistical keys are left out.
struct Press {
    int shift;
    KeyCode code;
};

std::vector<Press> corePresses() {
    std::vector<Press> presses;
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const bool financeKey =
            code == key::kCashFlow || code == key::kSigmaPlus || code >= key::kMu;
        if (financeKey || code == key::kOrange || code == key::kPurple) continue;
        presses.push_back({shift::kNone, code});
        const int digit = digitOfKey(code);
        const bool statisticsDigit = digit >= 4;
        if (!statisticsDigit && code != key::kToM) presses.push_back({shift::kOrange, code});
        if (!statisticsDigit) presses.push_back({shift::kPurple, code});
    }
    return presses;
}

using RandomKeys = CalculatorTest;

TEST_F(RandomKeys, StateStaysSound) {
    const std::vector<Press> presses = corePresses();
    std::mt19937 random(20261222);
    std::uniform_int_distribution<size_t> pick(0, presses.size() - 1);
    for (int n = 0; n < 50000; ++n) {
        const Press press = presses[pick(random)];
        if (press.shift == shift::kOrange) calc.pressCommand(200 + key::kOrange);
        if (press.shift == shift::kPurple) calc.pressCommand(200 + key::kPurple);
        calc.pressCommand(200 + press.code);
        if (n % 7 == 0) {
            clock.advance(600);
            calc.tick();
        }
        if (!calc.isOn) calc.pressCommand(200 + key::kOn);

        ASSERT_GE(calc.level, 0) << n;
        ASSERT_LT(calc.level, kLevelCount) << n;
        for (int i = calc.level + 1; i < kLevelCount; ++i) {
            ASSERT_EQ(calc.pendingOp[i], op::kNone) << n;
        }
        ASSERT_GE(calc.storeOp, op::kNone) << n;
        ASSERT_LE(calc.storeOp, op::kDivide) << n;
        ASSERT_LE(calc.prefixMode, prefix::kDisp) << n;
        ASSERT_EQ(calc.shift, shift::kNone) << n;
        for (double r : calc.storage) ASSERT_FALSE(std::isnan(r)) << n;
        for (double r : calc.pendingOperand) ASSERT_FALSE(std::isnan(r)) << n;
        ASSERT_FALSE(std::isnan(calc.memory)) << n;
        ASSERT_FALSE(std::isnan(calc.secondValue)) << n;
        ASSERT_FALSE(std::isnan(calc.constantOperand)) << n;
        ASSERT_FALSE(std::isnan(calc.display->value)) << n;
    }
}

}  // namespace
}  // namespace zantor
