// The PC-key map beside the accelerator table: every key and label reachable without a keypad,
// one entry per PC key, none of the accelerators', the menu's, the dialogs' or the desktop's
// keys taken, and typed keys giving what clicks give.
#include "frontends/common/keyboard_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/common/accelerators.h"
#include "pictures/resource_ids.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// The accelerators that are no keypad key: what a laptop's keyboard reaches of the table.
bool offTheKeypad(const Accelerator& a) {
    return std::string(a.name).rfind("Num ", 0) != 0;
}

// A single PC key without the keypad that presses the label.
bool directlyReached(KeyStroke stroke) {
    for (const KeyboardEntry& e : keyboardMap()) {
        if (e.action == PcAction::Key && e.stroke == stroke) return true;
    }
    if (stroke.shift != ShiftState::kNone) return false;
    for (const Accelerator& a : kAccelerators) {
        if (offTheKeypad(a) && a.command == IDM_KEY_FIRST + stroke.code) return true;
    }
    return false;
}

TEST(KeyboardMap, EveryKeyHasOnePcKeyWithoutTheKeypad) {
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        EXPECT_TRUE(directlyReached(KeyStroke{ShiftState::kNone, code})) << "key " << code;
    }
}

// A shifted label takes at most its shift key and its key, as on the calculator itself.
TEST(KeyboardMap, EveryLabelIsReachable) {
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf != nullptr) continue;
        const KeyStroke stroke = label.stroke;
        if (directlyReached(stroke)) continue;
        const KeyCode shiftKey = stroke.shift == ShiftState::kOrange ? key::kOrange : key::kPurple;
        EXPECT_TRUE(stroke.shift != ShiftState::kNone &&
                    directlyReached(KeyStroke{ShiftState::kNone, shiftKey}) &&
                    directlyReached(KeyStroke{ShiftState::kNone, stroke.code}))
            << label.name;
    }
}

// The map's one rule for Shift: with the letter or named key of a key, Shift gives that key's
// orange label. OFF is left to two keys on purpose: it closes the window.
TEST(KeyboardMap, ShiftWithAKeysPcKeyGivesItsOrangeLabel) {
    std::vector<PcKey> plainKeys;
    for (const KeyboardEntry& e : keyboardMap()) {
        const bool letter = e.key.character >= 'a' && e.key.character <= 'z';
        if (e.action != PcAction::Key || e.key.shift || e.stroke.shift != ShiftState::kNone)
            continue;
        if (letter || e.key.named != NamedKey::None) plainKeys.push_back(e.key);
    }
    for (const auto& [named, code] :
         {std::pair{NamedKey::Escape, key::kC}, std::pair{NamedKey::Backspace, key::kBackspace},
          std::pair{NamedKey::F5, key::kChangeSign}, std::pair{NamedKey::Enter, key::kEquals}}) {
        PcKey k;
        k.named = named;
        plainKeys.push_back(k);
        EXPECT_EQ(findKeyboardEntry(k), nullptr) << "the accelerator's own key is taken";
    }
    for (PcKey k : plainKeys) {
        const KeyboardEntry* plainEntry = findKeyboardEntry(k);
        const KeyCode code = plainEntry != nullptr ? plainEntry->stroke.code : -1;
        KeyCode named = code;
        if (k.named == NamedKey::Escape) named = key::kC;
        if (k.named == NamedKey::Backspace) named = key::kBackspace;
        if (k.named == NamedKey::F5) named = key::kChangeSign;
        if (k.named == NamedKey::Enter) named = key::kEquals;
        bool hasOrange = false;
        for (const KeyName& label : keyNames()) {
            hasOrange |= label.aliasOf == nullptr && label.stroke.shift == ShiftState::kOrange &&
                         label.stroke.code == named;
        }
        if (!hasOrange || named == key::kON) continue;
        k.shift = true;
        const KeyboardEntry* shifted = findKeyboardEntry(k);
        ASSERT_NE(shifted, nullptr) << "key " << named;
        EXPECT_TRUE(shifted->stroke == key::orange(named)) << shifted->name;
    }
}

// An entry that an earlier one matches could never be reached: each must find itself.
TEST(KeyboardMap, NoTwoEntriesForOnePcKey) {
    for (const KeyboardEntry& e : keyboardMap()) {
        EXPECT_EQ(findKeyboardEntry(e.key), &e) << e.name;
    }
}

// The accelerators' keys as the map names them, where the main keyboard has them.
std::vector<PcKey> acceleratorKeys() {
    std::vector<PcKey> keys;
    for (const Accelerator& a : kAccelerators) {
        PcKey k;
        k.alt = a.alt;
        if (a.kind == AcceleratorKind::Character) {
            k.character = a.code;
        } else if (a.code >= 'A' && a.code <= 'Z') {
            k.character = a.code - 'A' + 'a';
        } else if (a.code == 0x0D) {
            k.named = NamedKey::Enter;
        } else if (a.code == 0x1B) {
            k.named = NamedKey::Escape;
        } else if (a.code == 0x08) {
            k.named = NamedKey::Backspace;
        } else if (a.code == 0x2D) {
            k.named = NamedKey::Insert;
        } else if (a.code == 0x74) {
            k.named = NamedKey::F5;
        } else {
            continue;  // the keypad and F2, F3: no named key of the map
        }
        keys.push_back(k);
        if (k.character >= 'a' && k.character <= 'z') {
            k.shift = true;  // Alt with Shift and a letter
            keys.push_back(k);
        }
    }
    return keys;
}

TEST(KeyboardMap, TakesNoKeyOfTheAcceleratorsMenuDialogsOrDesktop) {
    std::vector<PcKey> taken = acceleratorKeys();
    EXPECT_EQ(taken.size(), 13u);  // Enter, Esc, Backspace, Insert, F5, / and ?, L, Q, X
    const auto character = [](char32_t c, bool shift = false) {
        PcKey k;
        k.character = c;
        k.shift = shift;
        return k;
    };
    // The dialogs' buttons and focus; the menu's mnemonics (About, Exit).
    for (char32_t c : {U' ', U'\t', U'a', U'x'}) {
        taken.push_back(character(c));
        taken.push_back(character(c, true));
    }
    // Ctrl+Esc belongs to the desktop.
    PcKey controlEscape;
    controlEscape.named = NamedKey::Escape;
    controlEscape.control = true;
    taken.push_back(controlEscape);
    for (const PcKey& k : taken) {
        const KeyboardEntry* e = findKeyboardEntry(k);
        EXPECT_EQ(e, nullptr) << (e ? e->name : "");
    }
    // Alt (with Tab, F4, Space, Esc, the letters of the menu and the accelerators) and the
    // Super key are the desktop's and the reference's: no entry needs either.
    for (const KeyboardEntry& e : keyboardMap()) EXPECT_FALSE(e.key.alt) << e.name;
}

struct LookupCase {
    const char* what;
    PcKey key;
    PcAction action;
    KeyStroke stroke;  // for PcAction::Key; code -1: no entry
};

PcKey typedKey(char32_t c, bool shift = false, bool control = false) {
    PcKey k;
    k.character = c;
    k.shift = shift;
    k.control = control;
    return k;
}
PcKey namedKey(NamedKey named, bool shift, bool control) {
    PcKey k;
    k.named = named;
    k.shift = shift;
    k.control = control;
    return k;
}

constexpr KeyStroke kNoEntry{ShiftState::kNone, -1};

class KeyboardLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(KeyboardLookup, FindsTheEntry) {
    const LookupCase& c = GetParam();
    const KeyboardEntry* e = findKeyboardEntry(c.key);
    if (c.stroke.code < 0 && c.action == PcAction::Key) {
        EXPECT_EQ(e, nullptr) << (e ? e->name : "");
        return;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->action, c.action) << e->name;
    if (c.action == PcAction::Key) {
        EXPECT_TRUE(e->stroke == c.stroke) << e->name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardLookup,
    ::testing::Values(
        LookupCase{"DigitOfTheMainRow", typedKey('7'), PcAction::Key, {ShiftState::kNone, key::k7}},
        LookupCase{"DigitTypedWithShift",
                   typedKey('7', true),
                   PcAction::Key,
                   {ShiftState::kNone, key::k7}},
        LookupCase{"PlusTypedWithShift",
                   typedKey('+', true),
                   PcAction::Key,
                   {ShiftState::kNone, key::kAdd}},
        LookupCase{
            "CommaIsThePoint", typedKey(','), PcAction::Key, {ShiftState::kNone, key::kPoint}},
        LookupCase{"CaretIsYToTheX",
                   typedKey('^', true),
                   PcAction::Key,
                   {ShiftState::kOrange, key::kMultiply}},
        LookupCase{"LetterInCapitalsIsNoShift",
                   typedKey('V'),
                   PcAction::Key,
                   {ShiftState::kNone, key::kPV}},
        LookupCase{"ShiftedLetterIsTheOrangeLabel",
                   typedKey('V', true),
                   PcAction::Key,
                   {ShiftState::kOrange, key::kPV}},
        LookupCase{"ControlWithADigitIsNoEntry", typedKey('1', false, true), PcAction::Key,
                   kNoEntry},
        LookupCase{
            "ControlM", typedKey('m', false, true), PcAction::Key, {ShiftState::kNone, key::kToM}},
        LookupCase{"LetterWithoutEntry", typedKey('q'), PcAction::Key, kNoEntry},
        LookupCase{"ShiftO", typedKey('O', true), PcAction::Key, kNoEntry},
        LookupCase{"ShiftEnter",
                   namedKey(NamedKey::Enter, true, false),
                   PcAction::Key,
                   {ShiftState::kOrange, key::kEquals}},
        LookupCase{"ControlEnter", namedKey(NamedKey::Enter, false, true), PcAction::Key, kNoEntry},
        LookupCase{"ControlC", typedKey('c', false, true), PcAction::Copy, {}},
        LookupCase{"ControlCWithCapsLock", typedKey('C', false, true), PcAction::Copy, {}},
        LookupCase{"ControlShiftCIsNoEntry", typedKey('C', true, true), PcAction::Key, kNoEntry},
        LookupCase{"ControlInsert", namedKey(NamedKey::Insert, false, true), PcAction::Copy, {}},
        LookupCase{"ControlV", typedKey('v', false, true), PcAction::Paste, {}},
        LookupCase{"ShiftInsert", namedKey(NamedKey::Insert, true, false), PcAction::Paste, {}},
        LookupCase{"ControlT", typedKey('t', false, true), PcAction::Tape, {}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.what); });

// Typed keys give the display that the same keys clicked give.
struct TypingCase {
    const char* name;
    std::vector<PcKey> typed;
    const char* clicked;
};

std::vector<PcKey> text(const char* chars) {
    std::vector<PcKey> keys;
    for (const char* p = chars; *p != '\0'; ++p)
        keys.push_back(typedKey(*p, *p >= 'A' && *p <= 'Z'));
    return keys;
}

// F2 and F3 in the typing cases, written as characters no keyboard types.
const PcKey kF2 = typedKey(0xF702);
const PcKey kF3 = typedKey(0xF703);

class KeyboardTyping : public CalculatorTest, public ::testing::WithParamInterface<TypingCase> {
  protected:
    void type(const std::vector<PcKey>& keys) {
        for (const PcKey& k : keys) {
            if (k.character == kF2.character || k.character == kF3.character) {
                // The accelerators' shift keys, which have the first turn.
                calc.pressCommand(IDM_KEY_FIRST +
                                  (k.character == kF2.character ? key::kOrange : key::kPurple));
                continue;
            }
            const KeyboardEntry* e = findKeyboardEntry(k);
            ASSERT_NE(e, nullptr) << static_cast<uint32_t>(k.character);
            pressStroke(calc, e->stroke);
        }
    }
};

std::vector<PcKey> operator+(std::vector<PcKey> a, const std::vector<PcKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_P(KeyboardTyping, GivesWhatClicksGive) {
    const TypingCase& c = GetParam();
    type(c.typed);
    const std::string typed = screen();
    Calculator clicked(clock);
    clicked.loadWithoutPictures();
    ASSERT_TRUE(runKeys(clicked, clock, c.clicked));
    EXPECT_EQ(typed, screenLine(*clicked.display));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, KeyboardTyping,
    ::testing::Values(
        TypingCase{"TwelvePlusThree", text("12+3="), "1 2 + 3 ="},
        TypingCase{"SevenTimesSix", text("7*6="), "7 x 6 ="},
        TypingCase{"PowerWithCaret", text("2^10="), "2 y^x 1 0 ="},
        TypingCase{"Parentheses", text("2*(3+4)="), "2 x ( 3 + 4 ) ="},
        TypingCase{"LoanPayment", text("360n6i100000v0fp"),
                   "3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT"},
        TypingCase{"PaymentsPerYearWithShift", text("12P"), "1 2 P/YR"},
        TypingCase{"SumsTakenBackWithShift", text("2s4sS"), "2 S+ 4 S+ S-"},
        TypingCase{"StoreAndRecall", text("5R3C") + text("r3"), "5 STO 3 C RCL 3"},
        TypingCase{"ExponentKeyed", text("1.5e3="), "1 . 5 E 3 ="},
        TypingCase{"OrangeTypedThenALetter", std::vector<PcKey>{kF2} + text("v"), "EFF%"},
        TypingCase{"OrangeTypedThenShiftedLetterKeepsIt", std::vector<PcKey>{kF2} + text("V"),
                   "EFF%"},
        TypingCase{"PurpleTypedThenShiftedLetterTurnsOrange", std::vector<PcKey>{kF3} + text("V"),
                   "EFF%"},
        TypingCase{"PurpleTypedThenADigit", text("2s4s") + std::vector<PcKey>{kF3} + text("4"),
                   "2 S+ 4 S+ PURPLE 4"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(KeyboardMap, KeyTipsNameEveryLabelsPcKeys) {
    EXPECT_EQ(pcKeysOfKey(key::kPV), "PV: V\nEFF%: Shift+V");
    EXPECT_EQ(pcKeysOfKey(key::k7), "7: 7, Num 7\nx̄,ȳ: F2, then 7\nΣx²: F3, then 7");
    EXPECT_EQ(pcKeysOfKey(key::kON), "ON: O\nOFF: F2, then O");
    EXPECT_EQ(pcKeysOfKey(key::kEquals), "=: =, Enter\nDISP: D, Shift+Enter");
    EXPECT_EQ(pcKeysOfKey(key::kOrange), "orange shift: F2");
    EXPECT_EQ(pcKeysOfKey(kKeyCount), "");
    // A line for every label of every key.
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        size_t labels = 0;
        for (const KeyName& label : keyNames()) {
            labels += label.aliasOf == nullptr && label.stroke.code == code;
        }
        const std::string tip = pcKeysOfKey(code);
        EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n') + 1, static_cast<long>(labels)) << tip;
    }
}

TEST(KeyboardMap, KeyAtPointFollowsTheKeyRectangles) {
    const KeyTable keys = makeKeyTable();
    EXPECT_EQ(keyAtPoint(keys, 50, 500), key::kON);
    EXPECT_EQ(keyAtPoint(keys, 50, 488), key::kON);
    EXPECT_EQ(keyAtPoint(keys, 50, 527), -1);
    EXPECT_EQ(keyAtPoint(keys, 100, 160), key::kIYR);
    EXPECT_EQ(keyAtPoint(keys, 22, 400), -1);
    EXPECT_EQ(keyAtPoint(keys, 150, 535), -1);
}

}  // namespace
}  // namespace zantor
