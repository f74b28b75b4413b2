// Long random key streams over the ordinary keys: whatever is pressed, the parenthesis levels
// stay in range, no operation waits above the current level, and no register holds a
// non-number. (Run under the sanitizers this also shows any undefined behaviour.)
#include <cmath>
#include <random>
#include <string>

#include "pictures/resource_ids.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Every key of the core with its shift; the financial and statistical keys are left out.
struct Press {
    ShiftState shift;
    KeyCode code;
};

std::vector<Press> corePresses() {
    std::vector<Press> presses;
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const bool financeKey = code == key::kCFj || code == key::kSigmaPlus || code >= key::kMU;
        if (financeKey || code == key::kOrange || code == key::kPurple) continue;
        presses.push_back({ShiftState::kNone, code});
        const int digit = digitOfKey(code);
        const bool statisticsDigit = digit >= 4;
        if (!statisticsDigit && code != key::kToM) presses.push_back({ShiftState::kOrange, code});
        if (!statisticsDigit) presses.push_back({ShiftState::kPurple, code});
    }
    return presses;
}

// Several streams: the rarer paths (a parenthesis closed under a repeating K constant) need
// more than one to be met.
class RandomKeys : public CalculatorTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomKeys, StateStaysSound) {
    const std::vector<Press> presses = corePresses();
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<size_t> pick(0, presses.size() - 1);
    for (int n = 0; n < 50000; ++n) {
        const Press press = presses[pick(random)];
        if (press.shift == ShiftState::kOrange) calc.pressCommand(IDM_KEY_FIRST + key::kOrange);
        if (press.shift == ShiftState::kPurple) calc.pressCommand(IDM_KEY_FIRST + key::kPurple);
        calc.pressCommand(IDM_KEY_FIRST + press.code);
        if (n % 7 == 0) {
            clock.advance(600);
            calc.tick();
        }
        if (!calc.isOn) calc.pressCommand(IDM_KEY_FIRST + key::kON);

        ASSERT_GE(calc.level, 0) << n;
        ASSERT_LT(calc.level, kLevelCount) << n;
        for (int i = calc.level + 1; i < kLevelCount; ++i) {
            ASSERT_EQ(calc.pendingOp[i], PendingOp::kNone) << n;
        }
        ASSERT_GE(calc.storeOp, PendingOp::kNone) << n;
        ASSERT_LE(calc.storeOp, PendingOp::kDivide) << n;
        ASSERT_LE(calc.prefixMode, PrefixMode::kDisp) << n;
        ASSERT_EQ(calc.shift, ShiftState::kNone) << n;
        for (double r : calc.storage) ASSERT_FALSE(std::isnan(r)) << n;
        for (double r : calc.pendingOperand) ASSERT_FALSE(std::isnan(r)) << n;
        ASSERT_FALSE(std::isnan(calc.memory)) << n;
        ASSERT_FALSE(std::isnan(calc.secondValue)) << n;
        ASSERT_FALSE(std::isnan(calc.constantOperand)) << n;
        ASSERT_FALSE(std::isnan(calc.display->value)) << n;

        // The display's own rules: distinct marks, one decimal point at most, and no entry
        // counters left over once no entry is in progress.
        const Display& d = *calc.display;
        ASSERT_NE(d.decimalMark, d.groupMark) << n;
        int points = 0;
        for (SeparatorMark m : d.marks) points += m == d.decimalMark;
        ASSERT_LE(points, 1) << n;
        if (!d.entering) {
            ASSERT_EQ(d.entryLength, 0) << n;
            ASSERT_EQ(d.pointPosition, 0) << n;
            ASSERT_EQ(d.exponentPosition, 0) << n;
            ASSERT_FALSE(d.exponentNegative) << n;
        }
        ASSERT_GE(d.entryLength, 0) << n;
        ASSERT_LE(d.entryLength, 13) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, RandomKeys,
                         ::testing::Values(20261222u, 1u, 2u, 3u, 4u, 5u, 6u, 7u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zantor
