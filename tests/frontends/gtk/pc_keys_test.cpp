// The PC keyboard as X reports it, turned into the core's event and looked up there: the
// accelerator table's commands, then the keyboard map's entries.
#include "frontends/gtk/pc_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/test_names.h"
#include "frontends/common/accelerators.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/pc_key_lookup.h"

namespace zantor::gtk {
namespace {

// C++ does not convert a plain 0 to an enumeration, so the state without modifiers needs the cast.
constexpr auto kNone = GdkModifierType(0);
// X usually has Alt on Mod1 and NumLock on Mod2, and the cases rely on that.
constexpr auto kAlt = GDK_MOD1_MASK;
constexpr auto kShift = GDK_SHIFT_MASK;
constexpr auto kNumLock = GDK_MOD2_MASK;

// A command of 0 expects that no accelerator answers, which says nothing about the keyboard map.
struct KeyCase {
    const char* what;
    guint keyval;
    GdkModifierType state;
    uint16_t command;
};

// What the core makes of the key as this program reports it.
PcKeyMeaning meaningOf(guint keyval, GdkModifierType state) {
    // A key press that yields no event becomes a default meaning, so the cases need not say
    // whether the conversion or the lookup turned a key down.
    const std::optional<PcKeyEvent> event = pcKeyEventOf(keyval, state);
    return event ? lookUpPcKey(*event) : PcKeyMeaning{};
}

// Keeps only the accelerator half of the meaning. A 0 is therefore not a dead key: v without
// modifiers gives 0 here and still has its entry in the keyboard map.
uint16_t commandForKey(guint keyval, GdkModifierType state) {
    return meaningOf(keyval, state).command;
}

class PcKeys : public ::testing::TestWithParam<KeyCase> {};

// Names a case after its text, for either case struct, as it needs no more than a member called
// what. GoogleTest wants the names within one instantiation to be unique, so two cases there must
// not have texts that come out the same.
template <typename Case>
std::string nameOf(const ::testing::TestParamInfo<Case>& info) {
    return ::zantor::testing::nameOfText(info.param.what);
}

TEST_P(PcKeys, GivesTheTablesCommand) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(commandForKey(c.keyval, c.state), c.command) << c.what;
}

// NumLock decides which keyval X sends for one physical key: KP_1 or KP_End, and both must give
// 206. Shift reverses NumLock, so Num 7 can arrive as KP_7 with the Shift bit set, and that bit
// must not keep the key from its command 216. Point and comma differ only by layout, so both give
// 202.
INSTANTIATE_TEST_SUITE_P(
    Keypad, PcKeys,
    ::testing::Values(KeyCase{"Num 1 with NumLock on", GDK_KEY_KP_1, kNumLock, 206},
                      KeyCase{"Num 1 with NumLock off", GDK_KEY_KP_End, kNone, 206},
                      KeyCase{"Num 0 with NumLock off", GDK_KEY_KP_Insert, kNone, 201},
                      KeyCase{"Num 5 with NumLock off", GDK_KEY_KP_Begin, kNone, 212},
                      KeyCase{"Num 9 with NumLock off", GDK_KEY_KP_Prior, kNone, 218},
                      KeyCase{"Num 7 with Shift flipping NumLock", GDK_KEY_KP_7, kShift, 216},
                      KeyCase{"Num point with NumLock off", GDK_KEY_KP_Delete, kNone, 202},
                      KeyCase{"Num comma of a decimal comma layout", GDK_KEY_KP_Separator, kNone,
                              202},
                      KeyCase{"Num Enter", GDK_KEY_KP_Enter, kNone, 203},
                      KeyCase{"Num slash", GDK_KEY_KP_Divide, kNumLock, 219},
                      KeyCase{"Num star", GDK_KEY_KP_Multiply, kNone, 214},
                      KeyCase{"Num minus", GDK_KEY_KP_Subtract, kNone, 209},
                      KeyCase{"Num plus", GDK_KEY_KP_Add, kNone, 204}),
    nameOf<KeyCase>);

// Return shares 203 with the keypad's Enter. The last three cases hold modifiers to the table:
// Shift turns F2 from 210 into 0, though Shift with KP_7 above still gives 216, so Shift can be
// neither ignored nor refused for all keys alike.
INSTANTIATE_TEST_SUITE_P(
    EditingAndFunctionKeys, PcKeys,
    ::testing::Values(KeyCase{"Enter", GDK_KEY_Return, kNone, 203},
                      KeyCase{"Esc", GDK_KEY_Escape, kNone, 205},
                      KeyCase{"F2", GDK_KEY_F2, kNone, 210}, KeyCase{"F3", GDK_KEY_F3, kNone, 215},
                      KeyCase{"F5", GDK_KEY_F5, kNone, 220},
                      KeyCase{"Backspace", GDK_KEY_BackSpace, kNone, 229},
                      KeyCase{"Insert", GDK_KEY_Insert, kNone, 230},
                      KeyCase{"Shift and F2 is no entry", GDK_KEY_F2, kShift, 0},
                      KeyCase{"Ctrl and Num 1 is no entry", GDK_KEY_KP_1, GDK_CONTROL_MASK, 0},
                      KeyCase{"Alt and Num 1 is no entry", GDK_KEY_KP_1, kAlt, 0}),
    nameOf<KeyCase>);

// With Alt the key counts, whichever character Shift or Caps Lock makes of it: slash and question
// mark both give 104, q and Q both give 105. The cases without Alt make sure that the plain
// characters set off no command.
INSTANTIATE_TEST_SUITE_P(AltCommands, PcKeys,
                         ::testing::Values(KeyCase{"Alt and slash", GDK_KEY_slash, kAlt, 104},
                                           KeyCase{"Alt and question mark as Shift and slash",
                                                   GDK_KEY_question, GdkModifierType(kAlt | kShift),
                                                   104},
                                           KeyCase{"Alt and L", GDK_KEY_l, kAlt, 32771},
                                           KeyCase{"Alt and Q", GDK_KEY_q, kAlt, 105},
                                           KeyCase{"Alt and Q with Caps Lock", GDK_KEY_Q,
                                                   GdkModifierType(kAlt | GDK_LOCK_MASK), 105},
                                           KeyCase{"Alt and X", GDK_KEY_x, kAlt, 105},
                                           KeyCase{"Q without Alt", GDK_KEY_q, kNone, 0},
                                           KeyCase{"slash without Alt", GDK_KEY_slash, kNone, 0}),
                         nameOf<KeyCase>);

// Keys that resemble keypad keys but have other keyvals: KP_1 gives 206 and the main row's 1 gives
// 0, KP_Delete gives 202 and Delete 0. The main row's 1 and plus must pass the accelerators by,
// since the tests below expect them in the keyboard map.
INSTANTIATE_TEST_SUITE_P(KeysWithoutEntry, PcKeys,
                         ::testing::Values(KeyCase{"NumLock key", GDK_KEY_Num_Lock, kNone, 0},
                                           KeyCase{"main row 1", GDK_KEY_1, kNone, 0},
                                           KeyCase{"main row plus", GDK_KEY_plus, kShift, 0},
                                           KeyCase{"Delete", GDK_KEY_Delete, kNone, 0},
                                           KeyCase{"F1", GDK_KEY_F1, kNone, 0},
                                           KeyCase{"F4", GDK_KEY_F4, kNone, 0},
                                           KeyCase{"letter a", GDK_KEY_a, kNone, 0},
                                           KeyCase{"Alt and A", GDK_KEY_a, kAlt, 0}),
                         nameOf<KeyCase>);

// Keys the accelerators leave, as X reports them, through the keyboard map beside them.
struct MapCase {
    const char* what;
    guint keyval;
    GdkModifierType state;
    PcAction action;
    // Compared only when the action is Key; in Copy and Paste cases the shift and the code are
    // fillers.
    ShiftState shift;
    KeyCode code;  // -1: no entry
};

class MapKeys : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapKeys, PressTheMapsEntry) {
    const MapCase& c = GetParam();
    ASSERT_EQ(commandForKey(c.keyval, c.state), 0) << "an accelerator's key";
    // The meaning is a temporary, gone after this statement. Only the pointer is kept, so the
    // entry must live outside the meaning.
    const KeyboardEntry* entry = meaningOf(c.keyval, c.state).entry;
    // Copy and Paste cases carry code 0, so a negative code together with the Key action marks a
    // case that expects no entry.
    if (c.code < 0 && c.action == PcAction::Key) {
        EXPECT_EQ(entry, nullptr) << (entry != nullptr ? entry->name : "");
        return;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->action, c.action) << entry->name;
    if (c.action == PcAction::Key) {
        EXPECT_EQ(entry->stroke.shift, c.shift) << entry->name;
        EXPECT_EQ(entry->stroke.code, c.code) << entry->name;
    }
}

constexpr auto kControl = GDK_CONTROL_MASK;
// Caps Lock has a bit of its own. V with this bit must press plain kPV and V with the Shift bit
// the orange one, although the keyval is the same.
constexpr auto kCaps = GDK_LOCK_MASK;

// Shift means two things here. Where it helped to type a character, as with plus, star or a
// shifted digit, it is used up and the stroke is unshifted; with letters, Enter, Esc, Backspace
// and F5 it asks for orange. A character can also call for orange without Shift: superscript two
// gives orange kAdd. Insert copies with Ctrl and pastes with Shift, while alone it is accelerator
// 230.
INSTANTIATE_TEST_SUITE_P(
    Typed, MapKeys,
    ::testing::Values(
        MapCase{"main row 1", GDK_KEY_1, kNone, PcAction::Key, ShiftState::kNone, key::k1},
        MapCase{"digit typed with Shift on a layout with shifted digits", GDK_KEY_1, kShift,
                PcAction::Key, ShiftState::kNone, key::k1},
        MapCase{"main row plus typed with Shift", GDK_KEY_plus, kShift, PcAction::Key,
                ShiftState::kNone, key::kAdd},
        MapCase{"main row star typed with Shift", GDK_KEY_asterisk, kShift, PcAction::Key,
                ShiftState::kNone, key::kMultiply},
        MapCase{"comma", GDK_KEY_comma, kNone, PcAction::Key, ShiftState::kNone, key::kPoint},
        MapCase{"times sign", GDK_KEY_multiply, kNone, PcAction::Key, ShiftState::kNone,
                key::kMultiply},
        MapCase{"superscript two", GDK_KEY_twosuperior, kNone, PcAction::Key, ShiftState::kOrange,
                key::kAdd},
        MapCase{"caret typed after its dead key", GDK_KEY_asciicircum, kShift, PcAction::Key,
                ShiftState::kOrange, key::kMultiply},
        MapCase{"letter v", GDK_KEY_v, kNone, PcAction::Key, ShiftState::kNone, key::kPV},
        MapCase{"letter V with Caps Lock", GDK_KEY_V, kCaps, PcAction::Key, ShiftState::kNone,
                key::kPV},
        MapCase{"Shift and V", GDK_KEY_V, kShift, PcAction::Key, ShiftState::kOrange, key::kPV},
        MapCase{"Shift and Enter", GDK_KEY_Return, kShift, PcAction::Key, ShiftState::kOrange,
                key::kEquals},
        MapCase{"Shift and Esc", GDK_KEY_Escape, kShift, PcAction::Key, ShiftState::kOrange,
                key::kC},
        MapCase{"Shift and Backspace", GDK_KEY_BackSpace, kShift, PcAction::Key,
                ShiftState::kOrange, key::kBackspace},
        MapCase{"Shift and F5", GDK_KEY_F5, kShift, PcAction::Key, ShiftState::kOrange,
                key::kChangeSign},
        MapCase{"Ctrl and M", GDK_KEY_m, kControl, PcAction::Key, ShiftState::kNone, key::kToM},
        MapCase{"Ctrl and C", GDK_KEY_c, kControl, PcAction::Copy, ShiftState::kNone, 0},
        MapCase{"Ctrl and Insert", GDK_KEY_Insert, kControl, PcAction::Copy, ShiftState::kNone, 0},
        MapCase{"Ctrl and V", GDK_KEY_v, kControl, PcAction::Paste, ShiftState::kNone, 0},
        MapCase{"Shift and Insert", GDK_KEY_Insert, kShift, PcAction::Paste, ShiftState::kNone, 0},
        MapCase{"Super and V", GDK_KEY_v, GDK_SUPER_MASK, PcAction::Key, ShiftState::kNone, -1},
        MapCase{"Alt and V", GDK_KEY_v, kAlt, PcAction::Key, ShiftState::kNone, -1},
        MapCase{"Ctrl and Num 1", GDK_KEY_KP_1, kControl, PcAction::Key, ShiftState::kNone, -1},
        MapCase{"Shift and F2", GDK_KEY_F2, kShift, PcAction::Key, ShiftState::kNone, -1},
        MapCase{"NumLock key", GDK_KEY_Num_Lock, kNone, PcAction::Key, ShiftState::kNone, -1},
        MapCase{"letter a", GDK_KEY_a, kNone, PcAction::Key, ShiftState::kNone, -1}),
    nameOf<MapCase>);

// Each entry of the shared table must be reachable from some key, or a PC key would be lost.
// PC keys are X's Latin-1 printable keys and its function and keypad keys (0xFF00 up).
TEST(PcKeyTable, EveryEntryHasAKey) {
    // The 95 printable keyvals and 256 function and keypad keyvals make 351 candidates for each
    // entry.
    std::vector<guint> keyvals;
    for (guint keyval = 0x20; keyval <= 0x7E; ++keyval) keyvals.push_back(keyval);
    for (guint keyval = 0xFF00; keyval <= 0xFFFF; ++keyval) keyvals.push_back(keyval);
    for (const Accelerator& entry : kAccelerators) {
        const GdkModifierType state = entry.alt ? kAlt : kNone;
        // Sends each candidate through the real conversion and lookup, and stops at the first hit.
        // Only the command is compared, so q and x with Alt, both 105, can each answer for an
        // entry with that command.
        const bool reached = std::any_of(keyvals.begin(), keyvals.end(), [&](guint keyval) {
            return commandForKey(keyval, state) == entry.command;
        });
        EXPECT_TRUE(reached) << entry.name;
    }
}

// The focus keys reach the core by name, Shift+Tab as X reports it (ISO_Left_Tab with Shift);
// the keypad's arrows stay the keypad's digits, and Space is the character it types.
TEST(PcKeyTable, FocusKeysByName) {
    struct Case {
        const char* what;
        guint keyval;
        GdkModifierType state;
        NamedKey named;
        bool shift;
    };
    const Case cases[] = {
        {"Tab", GDK_KEY_Tab, kNone, NamedKey::Tab, false},
        {"Shift+Tab", GDK_KEY_ISO_Left_Tab, kShift, NamedKey::Tab, true},
        {"Left", GDK_KEY_Left, kNone, NamedKey::Left, false},
        {"Right", GDK_KEY_Right, kNone, NamedKey::Right, false},
        {"Up", GDK_KEY_Up, kNone, NamedKey::Up, false},
        {"Down", GDK_KEY_Down, kNone, NamedKey::Down, false},
        {"Num 4 with NumLock off", GDK_KEY_KP_Left, kNone, NamedKey::Keypad4, false},
        {"Num 8 with NumLock off", GDK_KEY_KP_Up, kNone, NamedKey::Keypad8, false},
    };
    for (const Case& c : cases) {
        const std::optional<PcKeyEvent> event = pcKeyEventOf(c.keyval, c.state);
        // Fatal, because the lines below read the event and an empty optional must not be read.
        ASSERT_TRUE(event) << c.what;
        EXPECT_EQ(event->named, c.named) << c.what;
        EXPECT_EQ(event->shift, c.shift) << c.what;
    }
    const std::optional<PcKeyEvent> space = pcKeyEventOf(GDK_KEY_space, kNone);
    ASSERT_TRUE(space);
    // Space is a printable character, so the character field identifies it and the named field has
    // to stay None.
    EXPECT_EQ(space->named, NamedKey::None);
    EXPECT_EQ(space->character, U' ');
}

}  // namespace
}  // namespace zantor::gtk
