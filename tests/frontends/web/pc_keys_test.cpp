// The page's PC keys: what KeyboardEvent.code and .key say, turned into the core's event and
// looked up there: the accelerators' command they give, or the keyboard map's entry.
#include "frontends/web/pc_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "display/test_names.h"
#include "frontends/common/pc_key_lookup.h"

namespace zantor::web {
namespace {

PcKeyMeaning meaningOf(const char* code, const char* key, bool alt, bool control, bool shifted) {
    return lookUpPcKey(pcKeyEventOf(code, key, alt, control, shifted));
}
uint16_t commandForKey(const char* code, const char* key, bool alt, bool control, bool shifted) {
    return meaningOf(code, key, alt, control, shifted).command;
}
const KeyboardEntry* keyboardEntryForKey(const char* code, const char* key, bool alt, bool control,
                                         bool shifted) {
    return meaningOf(code, key, alt, control, shifted).entry;
}

struct KeyCase {
    const char* code;
    const char* key;
    bool alt, control, shifted;
    uint16_t command;
};

class PcKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PcKeysTest, GivesTheTablesCommand) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(commandForKey(c.code, c.key, c.alt, c.control, c.shifted), c.command)
        << c.code << " " << c.key << (c.alt ? " Alt" : "") << (c.control ? " Ctrl" : "")
        << (c.shifted ? " Shift" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PcKeysTest,
    ::testing::Values(
        // The keypad by its place: NumLock on or off, Shift or not.
        KeyCase{"Numpad0", "0", false, false, false, 201},
        KeyCase{"Numpad1", "1", false, false, false, 206},
        KeyCase{"Numpad1", "End", false, false, false, 206},
        KeyCase{"Numpad1", "1", false, false, true, 206},
        KeyCase{"Numpad9", "PageUp", false, false, false, 218},
        KeyCase{"NumpadDecimal", ",", false, false, false, 202},
        KeyCase{"NumpadDecimal", "Delete", false, false, false, 202},
        KeyCase{"NumpadAdd", "+", false, false, false, 204},
        KeyCase{"NumpadSubtract", "-", false, false, false, 209},
        KeyCase{"NumpadMultiply", "*", false, false, false, 214},
        KeyCase{"NumpadDivide", "/", false, false, false, 219},
        KeyCase{"NumpadEnter", "Enter", false, false, false, 203},
        // The other keys, with Shift up only, as on the PC.
        KeyCase{"Enter", "Enter", false, false, false, 203},
        KeyCase{"Escape", "Escape", false, false, false, 205},
        KeyCase{"F2", "F2", false, false, false, 210}, KeyCase{"F2", "F2", false, false, true, 0},
        KeyCase{"F3", "F3", false, false, false, 215},
        KeyCase{"F5", "F5", false, false, false, 220},
        KeyCase{"Backspace", "Backspace", false, false, false, 229},
        KeyCase{"Insert", "Insert", false, false, false, 230},
        // Ctrl takes every key out; keys with no meaning give none.
        KeyCase{"Numpad1", "1", false, true, false, 0},
        KeyCase{"Digit1", "1", false, false, false, 0},  // the keyboard map's (MapKeysTest)
        KeyCase{"KeyL", "l", false, false, false, 0}, KeyCase{"", "", false, false, false, 0},
        // Alt shortcuts: characters as typed, letters as the layout types them.
        KeyCase{"Slash", "/", true, false, false, 104},
        KeyCase{"Slash", "?", true, false, true, 104},
        KeyCase{"Minus", "?", true, false, true, 104},  // a layout with ? elsewhere
        KeyCase{"KeyL", "l", true, false, false, 32771},
        KeyCase{"KeyL", "L", true, false, true, 0},              // Shift is no part of Alt+L
        KeyCase{"KeyL", "\xC2\xAC", true, false, false, 32771},  // Alt+L typing a symbol
        KeyCase{"KeyQ", "q", true, false, false, 105},
        KeyCase{"KeyA", "q", true, false, false, 105},  // AZERTY: Q where QWERTY has A
        KeyCase{"KeyQ", "a", true, false, false, 0}, KeyCase{"KeyX", "x", true, false, false, 105},
        KeyCase{"Numpad1", "1", true, false, false, 0}));

// The keys the accelerators leave, through the keyboard map beside them.
struct MapCase {
    const char* code;
    const char* key;
    bool alt, control, shifted;
    PcAction action;
    KeyStroke stroke;  // for PcAction::Key; code -1: no entry
};

constexpr KeyStroke kNoEntry{ShiftState::kNone, -1};
constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{ShiftState::kNone, code};
}

std::string describe(const MapCase& c) {
    return std::string(c.code) + " " + c.key + (c.alt ? " Alt" : "") + (c.control ? " Ctrl" : "") +
           (c.shifted ? " Shift" : "");
}

class MapKeysTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapKeysTest, PressTheMapsEntry) {
    const MapCase& c = GetParam();
    const std::string what = describe(c);
    ASSERT_EQ(commandForKey(c.code, c.key, c.alt, c.control, c.shifted), 0) << what;
    const KeyboardEntry* entry = keyboardEntryForKey(c.code, c.key, c.alt, c.control, c.shifted);
    if (c.action == PcAction::Key && c.stroke.code < 0) {
        EXPECT_EQ(entry, nullptr) << what;
        return;
    }
    ASSERT_NE(entry, nullptr) << what;
    EXPECT_EQ(entry->action, c.action) << what;
    if (c.action == PcAction::Key) {
        EXPECT_TRUE(entry->stroke == c.stroke) << what << ": " << entry->name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapKeysTest,
    ::testing::Values(
        // The character typed counts, wherever the layout has it.
        MapCase{"Digit1", "1", false, false, false, PcAction::Key, plain(key::k1)},
        MapCase{"Digit1", "1", false, false, true, PcAction::Key, plain(key::k1)},  // AZERTY
        MapCase{"Equal", "+", false, false, true, PcAction::Key, plain(key::kAdd)},
        MapCase{"Digit8", "*", false, false, true, PcAction::Key, plain(key::kMultiply)},
        MapCase{"Comma", ",", false, false, false, PcAction::Key, plain(key::kPoint)},
        MapCase{"Digit6", "^", false, false, true, PcAction::Key, key::kPower},
        MapCase{"Backquote", "\xC2\xB2", false, false, false, PcAction::Key, key::kSquare},
        MapCase{"KeyV", "v", false, false, false, PcAction::Key, plain(key::kPV)},
        MapCase{"KeyV", "V", false, false, false, PcAction::Key, plain(key::kPV)},  // Caps Lock
        MapCase{"KeyV", "V", false, false, true, PcAction::Key, key::kEFF},
        MapCase{"Enter", "Enter", false, false, true, PcAction::Key, key::kDISP},
        MapCase{"Escape", "Escape", false, false, true, PcAction::Key, key::kCALL},
        MapCase{"KeyM", "m", false, true, false, PcAction::Key, plain(key::kToM)},
        MapCase{"KeyC", "c", false, true, false, PcAction::Copy, {}},
        MapCase{"Insert", "Insert", false, true, false, PcAction::Copy, {}},
        MapCase{"KeyV", "v", false, true, false, PcAction::Paste, {}},
        MapCase{"Insert", "Insert", false, false, true, PcAction::Paste, {}},
        // A layout without Latin letters: the letter the key's place has on a Latin layout.
        MapCase{"KeyN", "\xD1\x82", false, false, false, PcAction::Key, plain(key::kN)},
        MapCase{"KeyC", "\xD1\x81", false, true, false, PcAction::Copy, {}},
        // Key names, dead keys, Alt, and Ctrl with a keypad key are no entries.
        MapCase{"ShiftLeft", "Shift", false, false, true, PcAction::Key, kNoEntry},
        MapCase{"BracketLeft", "Dead", false, false, false, PcAction::Key, kNoEntry},
        MapCase{"KeyV", "v", true, false, false, PcAction::Key, kNoEntry},
        MapCase{"Numpad1", "1", false, true, false, PcAction::Key, kNoEntry},
        MapCase{"KeyA", "a", false, false, false, PcAction::Key, kNoEntry},
        MapCase{"", "", false, false, false, PcAction::Key, kNoEntry}),
    [](const ::testing::TestParamInfo<MapCase>& info) {
        return ::zantor::testing::nameOfText(describe(info.param));
    });

TEST(PcKeys, NoTextIsNoKey) {
    EXPECT_EQ(commandForKey(nullptr, "1", false, false, false), 0);
    EXPECT_EQ(commandForKey("Numpad1", nullptr, false, false, false), 0);
}

// The page keeps the browser's own focus over its key buttons: Tab and the arrow keys never
// reach the core as the focus keys it would take for its own.
TEST(PcKeys, TabAndTheArrowsStayTheBrowsers) {
    for (const char* code : {"Tab", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"}) {
        for (bool shifted : {false, true}) {
            const PcKeyEvent event = pcKeyEventOf(code, code, false, false, shifted);
            EXPECT_EQ(event.named, NamedKey::None) << code;
            EXPECT_EQ(event.character, 0u) << code;
        }
    }
}

}  // namespace
}  // namespace zantor::web
