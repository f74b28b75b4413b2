// The PC keyboard as X reports it, turned into the shared table's commands.
#include "frontends/gtk/pc_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontends/common/accelerators.h"

namespace zantor::gtk {
namespace {

constexpr auto kNone = GdkModifierType(0);
constexpr auto kAlt = GDK_MOD1_MASK;
constexpr auto kShift = GDK_SHIFT_MASK;
constexpr auto kNumLock = GDK_MOD2_MASK;

struct KeyCase {
    const char* what;
    guint keyval;
    GdkModifierType state;
    uint16_t command;
};

class PcKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PcKeys, GivesTheTablesCommand) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(commandForKey(c.keyval, c.state), c.command) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, PcKeys,
    ::testing::Values(KeyCase{"Num 1, NumLock on", GDK_KEY_KP_1, kNumLock, 206},
                      KeyCase{"Num 1, NumLock off", GDK_KEY_KP_End, kNone, 206},
                      KeyCase{"Num 0, NumLock off", GDK_KEY_KP_Insert, kNone, 201},
                      KeyCase{"Num 5, NumLock off", GDK_KEY_KP_Begin, kNone, 212},
                      KeyCase{"Num 9, NumLock off", GDK_KEY_KP_Prior, kNone, 218},
                      KeyCase{"Num 7 with Shift flipping NumLock", GDK_KEY_KP_7, kShift, 216},
                      KeyCase{"Num . NumLock off", GDK_KEY_KP_Delete, kNone, 202},
                      KeyCase{"Num , of a decimal-comma layout", GDK_KEY_KP_Separator, kNone, 202},
                      KeyCase{"Num Enter", GDK_KEY_KP_Enter, kNone, 203},
                      KeyCase{"Num /", GDK_KEY_KP_Divide, kNumLock, 219},
                      KeyCase{"Num *", GDK_KEY_KP_Multiply, kNone, 214},
                      KeyCase{"Num -", GDK_KEY_KP_Subtract, kNone, 209},
                      KeyCase{"Num +", GDK_KEY_KP_Add, kNone, 204}));

INSTANTIATE_TEST_SUITE_P(
    EditingAndFunctionKeys, PcKeys,
    ::testing::Values(KeyCase{"Enter", GDK_KEY_Return, kNone, 203},
                      KeyCase{"Esc", GDK_KEY_Escape, kNone, 205},
                      KeyCase{"F2", GDK_KEY_F2, kNone, 210}, KeyCase{"F3", GDK_KEY_F3, kNone, 215},
                      KeyCase{"F5", GDK_KEY_F5, kNone, 220},
                      KeyCase{"Backspace", GDK_KEY_BackSpace, kNone, 229},
                      KeyCase{"Insert", GDK_KEY_Insert, kNone, 230},
                      KeyCase{"Shift+F2 is no entry", GDK_KEY_F2, kShift, 0},
                      KeyCase{"Ctrl+Num 1 is no entry", GDK_KEY_KP_1, GDK_CONTROL_MASK, 0},
                      KeyCase{"Alt+Num 1 is no entry", GDK_KEY_KP_1, kAlt, 0}));

INSTANTIATE_TEST_SUITE_P(AltCommands, PcKeys,
                         ::testing::Values(KeyCase{"Alt+/", GDK_KEY_slash, kAlt, 104},
                                           KeyCase{"Alt+? (Shift and /)", GDK_KEY_question,
                                                   GdkModifierType(kAlt | kShift), 104},
                                           KeyCase{"Alt+L", GDK_KEY_l, kAlt, 32771},
                                           KeyCase{"Alt+Q", GDK_KEY_q, kAlt, 105},
                                           KeyCase{"Alt+Q with Caps Lock", GDK_KEY_Q,
                                                   GdkModifierType(kAlt | GDK_LOCK_MASK), 105},
                                           KeyCase{"Alt+X", GDK_KEY_x, kAlt, 105},
                                           KeyCase{"Q without Alt", GDK_KEY_q, kNone, 0},
                                           KeyCase{"/ without Alt", GDK_KEY_slash, kNone, 0}));

INSTANTIATE_TEST_SUITE_P(KeysWithoutEntry, PcKeys,
                         ::testing::Values(KeyCase{"Num_Lock", GDK_KEY_Num_Lock, kNone, 0},
                                           KeyCase{"main row 1", GDK_KEY_1, kNone, 0},
                                           KeyCase{"main row +", GDK_KEY_plus, kShift, 0},
                                           KeyCase{"Delete", GDK_KEY_Delete, kNone, 0},
                                           KeyCase{"F1", GDK_KEY_F1, kNone, 0},
                                           KeyCase{"F4", GDK_KEY_F4, kNone, 0},
                                           KeyCase{"letter a", GDK_KEY_a, kNone, 0},
                                           KeyCase{"Alt+A", GDK_KEY_a, kAlt, 0}));

// Each entry of the shared table must be reachable from some key, or a PC key would be lost.
// PC keys are X's Latin-1 printable keys and its function and keypad keys (0xFF00 up).
TEST(PcKeyTable, EveryEntryHasAKey) {
    std::vector<guint> keyvals;
    for (guint keyval = 0x20; keyval <= 0x7E; ++keyval) keyvals.push_back(keyval);
    for (guint keyval = 0xFF00; keyval <= 0xFFFF; ++keyval) keyvals.push_back(keyval);
    for (const Accelerator& entry : kAccelerators) {
        const GdkModifierType state = entry.alt ? kAlt : kNone;
        const bool reached = std::any_of(keyvals.begin(), keyvals.end(), [&](guint keyval) {
            return commandForKey(keyval, state) == entry.command;
        });
        EXPECT_TRUE(reached) << entry.name;
    }
}

}  // namespace
}  // namespace zantor::gtk
