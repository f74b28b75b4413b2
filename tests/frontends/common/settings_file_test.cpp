// The settings file read line by line: today's one-line file, the window's place and the tape
// window, names a reader does not know passed over, values it cannot read left as they were.
#include "frontends/common/settings_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace zantor {
namespace {

// Each case pairs a file's text with the complete Settings that reading it must give, and one
// parameterized test compares the two as a whole. A separate test writes settings out, checks the
// exact text and reads it back. Because whole values are compared, a line that wrongly touched
// another field would fail its case too.
struct ReadCase {
    const char* what;
    const char* text;
    // The braces give keepMachine, the window's place and tapeShown in that order; an empty {}
    // expects the defaults.
    Settings expected;
};

// Both ends of the range must be accepted as coordinates, while 2147483648, one past the upper
// end, drops the whole place and leaves the other lines in force.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, GivesWhatTheLinesSay) {
    const ReadCase& c = GetParam();
    // The description is printed on failure because the test's own name carries only the case's
    // index.
    EXPECT_EQ(readSettings(c.text), c.expected) << c.what;
}

// The reader is strict about spacing: a doubled space before or inside a value, or a trailing one,
// makes the line unreadable, yet a CR before the line end is accepted. Test names may hold only
// letters, digits and underscores, so the cases are named by index and not by their descriptions.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    ::testing::Values(
        ReadCase{"empty", "", {}},
        ReadCase{
            "the one line of earlier programs", "keepMachine yes\n", {true, std::nullopt, false}},
        ReadCase{
            "its last line without a line end", "keepMachine yes", {true, std::nullopt, false}},
        ReadCase{"turned off", "keepMachine no\n", {false, std::nullopt, false}},
        ReadCase{"everything",
                 "keepMachine yes\nwindowPlace 633 322\ntapeShown yes\n",
                 {true, Point{633, 322}, true}},
        ReadCase{"in another order, with CR LF",
                 "tapeShown yes\r\nwindowPlace -20 7\r\nkeepMachine yes\r\n",
                 {true, Point{-20, 7}, true}},
        ReadCase{"names a newer program writes",
                 "keepMachine yes\nwindowScale 2\nfutureThing a b c\nwindowPlace 1 2\n",
                 {true, Point{1, 2}, false}},
        ReadCase{"the last of a name counts",
                 "keepMachine yes\nkeepMachine no\n",
                 {false, std::nullopt, false}},
        ReadCase{"values it cannot read",
                 "keepMachine 1\nwindowPlace 633\ntapeShown maybe\nwindowPlace 1 2 3\n"
                 "windowPlace 1  2\nwindowPlace x 2\nwindowPlace 1 \n",
                 {}},
        ReadCase{"two spaces before the value", "keepMachine  yes\n", {false, std::nullopt, false}},
        ReadCase{"a place at the ends of the range",
                 "keepMachine yes\nwindowPlace 2147483647 -2147483648\n",
                 {true, Point{kMax, kMin}, false}},
        ReadCase{"a place past the range",
                 "keepMachine yes\nwindowPlace 2147483648 0\n",
                 {true, std::nullopt, false}},
        ReadCase{"lines without a value", "keepMachine\n\nwindowPlace\n", {}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// What is written reads back as it was; while keeping is off only the choice is written.
TEST(SettingsWrite, ReadsBackAndSaysNothingElseWhileOff) {
    // A negative coordinate and both switches on make a lost sign or a dropped line show up in the
    // round trip.
    const Settings all{true, Point{-5, 1200}, true};
    EXPECT_EQ(writeSettings(all), "keepMachine yes\nwindowPlace -5 1200\ntapeShown yes\n");
    EXPECT_EQ(readSettings(writeSettings(all)), all);
    // An unset place has no line at all, whereas a hidden tape is written out as "no".
    EXPECT_EQ(writeSettings(Settings{true, std::nullopt, false}),
              "keepMachine yes\ntapeShown no\n");
    // The place and the tape setting are not written here, so they would not survive a round trip
    // while keeping is off.
    EXPECT_EQ(writeSettings(Settings{false, Point{1, 2}, true}), "keepMachine no\n");
}

}  // namespace
}  // namespace zantor
