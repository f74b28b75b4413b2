// The one PC-key lookup and what running a key asks of the program: a table of events, as
// any of the programs hands them over, and the outcome each gives.
#include "frontends/common/pc_key_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "display/test_names.h"
#include "frontends/common/accelerators.h"
#include "frontends/common/commands.h"
#include "frontends/common/virtual_keys.h"
#include "pictures/resource_ids.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Each modifier has a bit of its own, so a case can combine them: kAlt | kShift is 4 + 1 = 5, and
// event() finds both again by masking. The enum is unscoped, which lets the combined int pass as
// the uint8_t parameter.
enum Mods : uint8_t { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// Builds an event with every field that the cases below set. The Latin letter stays apart from the
// typed character because the lookup treats them differently: a Cyrillic key carries both, most
// cases leave the letter 0.
PcKeyEvent event(NamedKey named, char32_t character, uint8_t mods, char32_t latin = 0) {
    PcKeyEvent e;
    e.named = named;
    e.character = character;
    e.latin = latin;
    e.shift = (mods & kShift) != 0;
    e.control = (mods & kCtrl) != 0;
    e.alt = (mods & kAlt) != 0;
    return e;
}
// A key known by its character alone. A capital does not set Shift here: typed('V') is V with Caps
// Lock, while typed('V', kShift) is Shift+V, and the two have different entries.
PcKeyEvent typed(char32_t c, uint8_t mods = kNone, char32_t latin = 0) {
    return event(NamedKey::None, c, mods, latin);
}
// A key known by its name. The character is given only where the key types one as well, as Num 1
// does with NumLock on; the Latin letter is left at 0.
PcKeyEvent named(NamedKey key, uint8_t mods = kNone, char32_t character = 0) {
    return event(key, character, mods);
}

// At most one of command and entry is set in a case. Command 0 with a null entry stands for a key
// that neither table has, and its outcome is NotOurs.
struct LookupCase {
    const char* what;
    PcKeyEvent event;
    uint16_t command;   // the accelerator's, or 0
    const char* entry;  // else the map entry's name, or null for none
    Outcome outcome;
};

// The text becomes the test's name through testing::nameOfText, and GoogleTest needs names that
// differ within one instantiation, so a new case needs wording of its own.
std::string describe(const LookupCase& c) {
    return c.what;
}

// GoogleTest makes a new fixture for each case, so a shift or a number keyed by one case is not
// there for the next.
class PcKeyLookup : public CalculatorTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(PcKeyLookup, FindsTheKeyAndAnswersItsOutcome) {
    const LookupCase& c = GetParam();
    // The lookup takes the event alone, without the calculator, so the meaning is checked before
    // the key is run.
    const PcKeyMeaning meaning = lookUpPcKey(c.event);
    EXPECT_EQ(meaning.command, c.command) << c.what;
    if (c.entry == nullptr) {
        // The streamed text is evaluated only when the check fails, and then the entry is not
        // null, so reading its name is no null access on a passing case.
        EXPECT_EQ(meaning.entry, nullptr) << c.what << ": " << meaning.entry->name;
    } else {
        // An ASSERT, since the next line reads through the pointer.
        ASSERT_NE(meaning.entry, nullptr) << c.what;
        EXPECT_STREQ(meaning.entry->name, c.entry) << c.what;
    }
    // Runs the event from the start, not the meaning found above, so runPcKey's own path from key
    // to outcome is checked too.
    EXPECT_EQ(runPcKey(calc, c.event), c.outcome) << c.what;
}

// The command id of a calculator key. In key(key::k1) the two names do not clash: before "::" C++
// looks only for namespaces and types and passes over this function.
constexpr uint16_t key(KeyCode code) {
    return static_cast<uint16_t>(IDM_KEY_FIRST + code);
}

// The entry is null throughout, because a key found among the accelerators gets no map entry.
// Keypad keys go by their name, so NumLock, Shift or a typed comma changes nothing. With Alt, the
// Latin letter serves when the typed character is not ASCII: both U'д' and U'¬' with 'l' give the
// licence command.
INSTANTIATE_TEST_SUITE_P(
    Accelerators, PcKeyLookup,
    ::testing::Values(
        LookupCase{"Num 1 with NumLock on", named(NamedKey::Keypad1, kNone, '1'), key(key::k1),
                   nullptr, Outcome::Repaint},
        LookupCase{"Num 1 with NumLock off", named(NamedKey::Keypad1), key(key::k1), nullptr,
                   Outcome::Repaint},
        LookupCase{"Num 7 with Shift", named(NamedKey::Keypad7, kShift), key(key::k7), nullptr,
                   Outcome::Repaint},
        LookupCase{"Num point", named(NamedKey::KeypadDecimal, kNone, ','), key(key::kPoint),
                   nullptr, Outcome::Repaint},
        LookupCase{"Num Enter with Shift", named(NamedKey::KeypadEnter, kShift), key(key::kEquals),
                   nullptr, Outcome::Repaint},
        LookupCase{"Enter", named(NamedKey::Enter), key(key::kEquals), nullptr, Outcome::Repaint},
        LookupCase{"Esc", named(NamedKey::Escape), key(key::kC), nullptr, Outcome::Repaint},
        LookupCase{"F2", named(NamedKey::F2), key(key::kOrange), nullptr, Outcome::Repaint},
        LookupCase{"F3", named(NamedKey::F3), key(key::kPurple), nullptr, Outcome::Repaint},
        LookupCase{"Insert", named(NamedKey::Insert), key(key::kINPUT), nullptr, Outcome::Repaint},
        LookupCase{"Alt and slash", typed('/', kAlt), IDM_ABOUT, nullptr, Outcome::About},
        LookupCase{"Alt and question mark", typed('?', kAlt | kShift), IDM_ABOUT, nullptr,
                   Outcome::About},
        LookupCase{"Alt and L", typed('l', kAlt), IDM_LICENCE, nullptr, Outcome::Licence},
        LookupCase{"Alt and Q with Caps Lock", typed('Q', kAlt), IDM_EXIT, nullptr, Outcome::Exit},
        LookupCase{"Alt and X", typed('x', kAlt), IDM_EXIT, nullptr, Outcome::Exit},
        LookupCase{"Alt and Cyrillic L key", typed(U'д', kAlt, 'l'), IDM_LICENCE, nullptr,
                   Outcome::Licence},
        LookupCase{"Alt and L typing a symbol", typed(U'¬', kAlt, 'l'), IDM_LICENCE, nullptr,
                   Outcome::Licence}),
    [](const auto& info) { return testing::nameOfText(describe(info.param)); });

// Command 0 throughout: the accelerators did not take these. Enter alone is one, but Shift+Enter
// is not and so reaches the map. Shift is ignored for a digit, where it may be needed just to type
// it, but counts for a letter. Ctrl with Num 1 leaves the accelerators and is read as the digit 1
// with Ctrl, which has no entry.
INSTANTIATE_TEST_SUITE_P(
    KeyboardMap, PcKeyLookup,
    ::testing::Values(
        LookupCase{"digit", typed('7'), 0, "7", Outcome::Repaint},
        LookupCase{"digit typed with Shift", typed('7', kShift), 0, "7", Outcome::Repaint},
        LookupCase{"times sign", typed(U'×'), 0, "×", Outcome::Repaint},
        LookupCase{"superscript two", typed(U'²'), 0, "²", Outcome::Repaint},
        LookupCase{"letter v", typed('v'), 0, "V", Outcome::Repaint},
        LookupCase{"letter V with Caps Lock", typed('V'), 0, "V", Outcome::Repaint},
        LookupCase{"Shift and V", typed('V', kShift), 0, "Shift+V", Outcome::Repaint},
        LookupCase{"Shift and Enter", named(NamedKey::Enter, kShift), 0, "Shift+Enter",
                   Outcome::Repaint},
        LookupCase{"Shift and Esc", named(NamedKey::Escape, kShift), 0, "Shift+Esc",
                   Outcome::Repaint},
        LookupCase{"Ctrl and M", typed('m', kCtrl), 0, "Ctrl+M", Outcome::Repaint},
        LookupCase{"Ctrl and C", typed('c', kCtrl), 0, "Ctrl+C", Outcome::Copy},
        LookupCase{"Ctrl and Insert", named(NamedKey::Insert, kCtrl), 0, "Ctrl+Insert",
                   Outcome::Copy},
        LookupCase{"Ctrl and V", typed('v', kCtrl), 0, "Ctrl+V", Outcome::Paste},
        LookupCase{"Shift and Insert", named(NamedKey::Insert, kShift), 0, "Shift+Insert",
                   Outcome::Paste},
        // A layout without Latin letters: the letter on the same key of the Latin layout.
        LookupCase{"Cyrillic N key", typed(U'т', kNone, 'n'), 0, "N", Outcome::Repaint},
        LookupCase{"Cyrillic N key with Shift", typed(U'Т', kShift, 'n'), 0, "Shift+N",
                   Outcome::Repaint},
        LookupCase{"Ctrl and Cyrillic C key", typed(U'с', kCtrl, 'c'), 0, "Ctrl+C", Outcome::Copy},
        LookupCase{"a character of its own comes first", typed(U'×', kNone, 'x'), 0, "×",
                   Outcome::Repaint},
        LookupCase{"Num 1 with Ctrl is the digit with Ctrl", named(NamedKey::Keypad1, kCtrl, '1'),
                   0, nullptr, Outcome::NotOurs}),
    [](const auto& info) { return testing::nameOfText(describe(info.param)); });

// Near misses of both tables. Shift is not ignored for F2 or Alt+L as it is for the keypad, and
// Ctrl added to Alt+/ no longer opens About. The control code 0x16 is not read as Ctrl+V, which
// has to come as 'v' with the control flag. The typed ';' is ASCII, so its Latin 'n' is not
// consulted; U'т' with the same 'n' does find N.
INSTANTIATE_TEST_SUITE_P(
    KeysOfNeither, PcKeyLookup,
    ::testing::Values(
        LookupCase{"Shift and F2", named(NamedKey::F2, kShift), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Alt and Num 1", named(NamedKey::Keypad1, kAlt, '1'), 0, nullptr,
                   Outcome::NotOurs},
        LookupCase{"Alt and V", typed('v', kAlt), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Alt and Shift and L", typed('L', kAlt | kShift), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Ctrl and slash", typed('/', kCtrl | kAlt), 0, nullptr, Outcome::NotOurs},
        LookupCase{"letter a", typed('a'), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Ctrl's control code", typed(0x16, kCtrl), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Enter's carriage return", typed('\r'), 0, nullptr, Outcome::NotOurs},
        LookupCase{"delete character", typed(0x7F), 0, nullptr, Outcome::NotOurs},
        LookupCase{"Latin letter of an ASCII key is not read", typed(';', kNone, 'n'), 0, nullptr,
                   Outcome::NotOurs},
        LookupCase{"no key", PcKeyEvent{}, 0, nullptr, Outcome::NotOurs}),
    [](const auto& info) { return testing::nameOfText(describe(info.param)); });

// Every entry of the accelerator table is reached by its own key: the named key of its
// virtual-key code, or the character (a letter's in lower case) it stands for.
TEST(PcKeyLookupTable, EveryAcceleratorIsReachedByItsKey) {
    for (const Accelerator& a : kAccelerators) {
        PcKeyEvent e;
        e.alt = a.alt;
        if (a.kind == AcceleratorKind::Character) {
            e.character = a.code;
        } else if (a.code >= 'A' && a.code <= 'Z') {
            // Win32 gives letter keys the codes of the capitals, while the event carries the small
            // letter: 0x4C ('L') - 0x41 + 0x61 is 0x6C ('l').
            e.character = a.code - 'A' + 'a';
        } else {
            e.named = namedKeyOfVirtualKey(a.code, false);
            // Without a name the event would hold no key at all, so the test stops here and names
            // the table's entry instead of failing later on the command.
            ASSERT_NE(e.named, NamedKey::None) << a.name;
        }
        EXPECT_EQ(lookUpPcKey(e).command, a.command) << a.name;
    }
}

// The keys that move the focus over the face come as Win32 virtual keys too, and are no
// accelerator: the program core reads them as focus keys.
TEST(PcKeyLookupTable, TheFocusKeysHaveTheirVirtualKeys) {
    const std::pair<uint16_t, NamedKey> keys[] = {{0x09, NamedKey::Tab},
                                                  {0x25, NamedKey::Left},
                                                  {0x26, NamedKey::Up},
                                                  {0x27, NamedKey::Right},
                                                  {0x28, NamedKey::Down}};
    for (const auto& [code, named] : keys) {
        EXPECT_EQ(namedKeyOfVirtualKey(code, false), named) << code;
        // These keys have the same name whichever value the flag has.
        EXPECT_EQ(namedKeyOfVirtualKey(code, true), named) << code;
        PcKeyEvent e;
        e.named = named;
        // Only the accelerator half of the meaning is checked here; 0 is the answer for no
        // accelerator.
        EXPECT_EQ(lookUpPcKey(e).command, 0) << code;
    }
}

struct CommandCase {
    int command;
    Outcome outcome;
};

class Commands : public CalculatorTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, AnswerWhatTheProgramDoes) {
    EXPECT_EQ(runCommand(calc, GetParam().command), GetParam().outcome);
}

// The key commands are a closed range: the first and last ids press a key, and the ids one below
// and one above are refused. IDM_HELP is a menu id that runCommand leaves to the program.
INSTANTIATE_TEST_SUITE_P(Ids, Commands,
                         ::testing::Values(CommandCase{IDM_ABOUT, Outcome::About},
                                           CommandCase{IDM_LICENCE, Outcome::Licence},
                                           CommandCase{IDM_EXIT, Outcome::Exit},
                                           CommandCase{IDM_HELP, Outcome::NotOurs},
                                           CommandCase{IDM_KEY_FIRST, Outcome::Repaint},
                                           CommandCase{IDM_KEY_LAST, Outcome::Repaint},
                                           CommandCase{IDM_KEY_FIRST - 1, Outcome::NotOurs},
                                           CommandCase{IDM_KEY_LAST + 1, Outcome::NotOurs}));

// Keys run through the core reach the machine as its own keys do.
class RunPcKeys : public CalculatorTest {
  protected:
    // Drops the outcome, as these tests judge the keys by the display they leave.
    void run(const PcKeyEvent& e) { runPcKey(calc, e); }
};

TEST_F(RunPcKeys, ALoanTypedByTheMapsLettersGivesItsPayment) {
    // 360 N, 6 I/YR, 100000 PV, 0 FV, PMT; on a Cyrillic layout, by the keys' Latin letters.
    const struct {
        const char* digits;
        // What the layout types for the key. It is not ASCII and has no entry of its own, so the
        // lookup goes on to the Latin letter beside it.
        char32_t cyrillic;
        char32_t latin;
    } steps[] = {{"360", U'т', 'n'}, {"6", U'ш', 'i'}, {"100000", U'м', 'v'}, {"0", U'а', 'f'}};
    for (const auto& step : steps) {
        for (const char* d = step.digits; *d != '\0'; ++d) run(typed(static_cast<char32_t>(*d)));
        run(typed(step.cyrillic, kNone, step.latin));
    }
    // PMT stands outside the loop because no number is keyed before it: pressed after the four
    // stored values, it asks for the payment.
    run(typed(U'з', kNone, 'p'));
    // Kept before the reset, since the same machine then runs the loan again by key names. The two
    // displays are compared with each other, so no payment figure is written here.
    const std::string cyrillic = screen();
    calc.reset();
    EXPECT_EQ(keys("360 N 6 I/YR 100000 PV 0 FV PMT"), cyrillic);
}

TEST_F(RunPcKeys, ShiftWithAKeysLetterPressesTheOrangeLabelOnce) {
    // Shift+P is P/YR: the orange shift and PMT, not the shift twice.
    run(typed('1'));
    run(typed('2'));
    // One event does the whole label: the entry Shift+P already holds the orange shift in its
    // stroke, so the PC's Shift key is not sent as a key of its own.
    run(typed('P', kShift));
    const std::string typedScreen = screen();
    // Clears the first run, so the 12 is keyed anew and the second display owes nothing to the
    // first.
    calc.reset();
    EXPECT_EQ(keys("12 P/YR"), typedScreen);
}

}  // namespace
}  // namespace zantor
