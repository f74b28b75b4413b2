#include "engine/key_script.h"

#include <gtest/gtest.h>

#include "engine/key_names.h"

namespace zantor {
namespace {

struct NameCase {
    const char* name;
    int shift;
    KeyCode code;
};

TEST(KeyNames, LabelsShiftedLabelsAndAliases) {
    const NameCase cases[] = {
        {"ON", shift::kNone, 0},       {"×", shift::kNone, 14},       {"*", shift::kNone, 14},
        {"÷", shift::kNone, 19},       {"/", shift::kNone, 19},       {"→M", shift::kNone, 22},
        {"->M", shift::kNone, 22},     {"Σ+", shift::kNone, 28},      {"S+", shift::kNone, 28},
        {"<-", shift::kNone, 29},      {"N", shift::kNone, 35},       {"n", shift::kPurple, 11},
        {"STO", shift::kOrange, 21},   {"sto", shift::kOrange, 21},   {"C ALL", shift::kOrange, 5},
        {"CALL", shift::kOrange, 5},   {"call", shift::kOrange, 5},   {"x^2", shift::kOrange, 4},
        {"sqrt", shift::kOrange, 9},   {"E", shift::kOrange, 20},     {"e^x", shift::kOrange, 6},
        {"σx,σy", shift::kOrange, 18}, {"Sx,Sy", shift::kOrange, 17}, {"Σxy", shift::kPurple, 18},
        {"AMORT", shift::kOrange, 39}, {"PURPLE", shift::kNone, 15},  {"i/yr", shift::kNone, 36},
    };
    for (const NameCase& c : cases) {
        std::optional<KeyStroke> stroke = findKeyName(c.name);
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
    ASSERT_EQ(steps.size(), 8u);
    const KeyCode presses[] = {key::k1, key::k2, key::kPoint, key::k5, 17, key::kOrange, key::kRcl};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(steps[i].code, presses[i]) << i;
    EXPECT_EQ(steps[7].kind, ScriptStep::Kind::Wait);
}

TEST(KeyScript, UnknownTokenIsNamedWithItsPosition) {
    std::vector<ScriptStep> steps;
    std::string unknown;
    size_t position = 0;
    EXPECT_FALSE(parseKeyScript("1 + bogus 2", steps, &unknown, &position));
    EXPECT_EQ(unknown, "bogus");
    EXPECT_EQ(position, 3u);
    EXPECT_FALSE(parseKeyScript("#40", steps));
    EXPECT_FALSE(parseKeyScript("1..2", steps));
}

}  // namespace
}  // namespace zantor
