/*
 * Checks how typed text becomes key presses, without pressing any on a calculator. A single name
 * is looked up as a key code plus the shift it needs. A whole script is split into steps, where
 * that shift becomes a press of its own before the key, so one word can yield several steps.
 */
#include "engine/key_script.h"

#include <gtest/gtest.h>

#include "engine/key_names.h"

namespace zantor {
namespace {

struct NameCase {
    const char* name;
    ShiftState shift;
    KeyCode code;
};

TEST(KeyNames, LabelsShiftedLabelsAndAliases) {
    // Case matters where two keys differ only by it: N is key 35, n is purple 11. Elsewhere lower
    // case is accepted, as in sto or i/yr, so a lookup that ignored case throughout would confuse
    // the first pair.
    const NameCase cases[] = {
        {"ON", ShiftState::kNone, 0},       {"×", ShiftState::kNone, 14},
        {"*", ShiftState::kNone, 14},       {"÷", ShiftState::kNone, 19},
        {"/", ShiftState::kNone, 19},       {"→M", ShiftState::kNone, 22},
        {"->M", ShiftState::kNone, 22},     {"Σ+", ShiftState::kNone, 28},
        {"S+", ShiftState::kNone, 28},      {"<-", ShiftState::kNone, 29},
        {"N", ShiftState::kNone, 35},       {"n", ShiftState::kPurple, 11},
        {"STO", ShiftState::kOrange, 21},   {"sto", ShiftState::kOrange, 21},
        {"C ALL", ShiftState::kOrange, 5},  {"CALL", ShiftState::kOrange, 5},
        {"call", ShiftState::kOrange, 5},   {"x^2", ShiftState::kOrange, 4},
        {"sqrt", ShiftState::kOrange, 9},   {"E", ShiftState::kOrange, 20},
        {"e^x", ShiftState::kOrange, 6},    {"σx,σy", ShiftState::kOrange, 18},
        {"Sx,Sy", ShiftState::kOrange, 17}, {"Σxy", ShiftState::kPurple, 18},
        {"AMORT", ShiftState::kOrange, 39}, {"PURPLE", ShiftState::kNone, 15},
        {"i/yr", ShiftState::kNone, 36},
    };
    for (const NameCase& c : cases) {
        std::optional<KeyStroke> stroke = findKeyName(c.name);
        // Must stop the test on failure, because the lines below dereference the result.
        ASSERT_TRUE(stroke.has_value()) << c.name;
        EXPECT_EQ(stroke->shift, c.shift) << c.name;
        EXPECT_EQ(stroke->code, c.code) << c.name;
    }
    EXPECT_FALSE(findKeyName("FOO"));
    EXPECT_FALSE(findKeyName(""));
}

TEST(KeyScript, NumbersCodesShiftsAndWait) {
    std::vector<ScriptStep> steps;
    ASSERT_TRUE(parseKeyScript("12.5 #17 STO wait", steps));
    // 12.5 gives four presses, #17 one, STO two (ORANGE, then RCL) and wait one: 4 + 1 + 2 + 1 =
    // 8.
    ASSERT_EQ(steps.size(), 8u);
    const KeyCode presses[] = {key::k1, key::k2, key::kPoint, key::k5, 17, key::kOrange, key::kRCL};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(steps[i].code, presses[i]) << i;
    EXPECT_EQ(steps[7].kind, ScriptStep::Kind::Wait);
}

TEST(KeyScript, UnknownTokenIsNamedWithItsPosition) {
    std::vector<ScriptStep> steps;
    std::string unknown;
    size_t position = 0;
    EXPECT_FALSE(parseKeyScript("1 + bogus 2", steps, &unknown, &position));
    EXPECT_EQ(unknown, "bogus");
    // Positions count tokens from 1, not characters: bogus is the third.
    EXPECT_EQ(position, 3u);
    // Codes end at 39, so #40 is refused, as is a number with two points.
    EXPECT_FALSE(parseKeyScript("#40", steps));
    EXPECT_FALSE(parseKeyScript("1..2", steps));
}

}  // namespace
}  // namespace zantor
