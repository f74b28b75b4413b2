// The saved machine: what a text brings back, the faults that refuse it as a whole, and the
// property that a machine loaded from a text goes on exactly as the one that wrote it.
#include "engine/machine_state.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/key_names.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// The text of a machine just after loading, used as the yardstick for "nothing kept". Texts from
// machines on different clocks can be compared as strings, because no clock reading goes into
// them, only the age of a message.
std::string freshText() {
    ManualClock clock;
    Calculator fresh(clock);
    fresh.loadWithoutPictures();
    return saveState(fresh);
}

// A second machine on its own clock, as the next run of a program would be.
struct Machine {
    Machine() {
        // A start far from the first machine's clock makes a saved absolute time show up as a
        // wrong message age after loading.
        clock.set(987654321);
        calc.loadWithoutPictures();
    }
    // Returns the screen after the last key. A sequence that cannot be run is reported with its
    // text, but the test goes on.
    std::string keys(std::string_view sequence) {
        EXPECT_TRUE(runKeys(calc, clock, sequence)) << sequence;
        return screenLine(*calc.display);
    }
    // Members are initialised in declaration order, so the clock has to stand before the
    // calculator that is built on it.
    ManualClock clock;
    Calculator calc{clock};
};

// Adds nothing to the fixture but a suite name of its own. The inherited calc and clock serve as
// the machine that writes or receives a text.
class MachineStateTest : public CalculatorTest {};

// What a user keyed comes back, key for key.
struct KeptCase {
    const char* before;  // keyed, then saved and loaded into a new machine
    const char* after;   // keyed on the new machine
    const char* shown;
};

// Most rows stop in the middle of something, so the second half only works if the waiting state
// was saved. With "2 × ( 3 + 4" the new machine must know both operators and the open level to
// reach 2 × 7 = 14. The last row shows that the value is kept beyond the two decimals on screen:
// DISP = still finds twelve digits of 1/3.
const KeptCase kKeptCases[] = {
    {"360 N", "RCL N", " 360.00"},
    {"7 STO 9 3 →M", "RCL 9 + RM =", " 10.00"},
    {"2 +", "3 =", " 5.00"},
    {"2 × ( 3 + 4", ") =", " 14.00"},
    {"3 × K 4 =", "5 =", " 15.00"},
    {"200 + 10 %", "=", " 220.00"},
    {"DISP 4 ./,", "2.5", " 2,5_"},
    {"DISP 4 ./,", "2.5 =", " 2,5000"},
    {"12.34 E 5 +/-", "6", " 12.34E-56_"},
    {"12.3", "4 =", " 12.34"},
    {"RCL", "N", " 0.00"},
    {"5 ORANGE", "ON", ""},  // the shift waits: the next key is OFF
    {"BEG/END", "", " 0.00  BEGIN"},
    {"1000 +/- CFj 600 CFj 2 Nj", "10 I/YR NPV", " 185.16"},
    // The first of two digits naming a cash-flow register.
    {"0 CFj 1 CFj 2 CFj 3 CFj 4 CFj 5 CFj 6 CFj 7 CFj 8 CFj 9 CFj 10 CFj 11 CFj 12 CFj RCL CFj .",
     "2", " 12  C-FLOW CF"},
    {"2 INPUT 3 Σ+ 4 INPUT 5 Σ+", "x̄,ȳ", " 3.00  STAT"},
    {"1 ÷ 3 =", "DISP =", " 333333333333"},
};

// The same keys go to both machines after the load. Comparing them with each other shows that
// nothing was lost, and the literal screen catches the case where both are wrong in the same way.
TEST_F(MachineStateTest, KeepsWhatTheUserKeyed) {
    for (const KeptCase& c : kKeptCases) {
        Machine first;
        first.keys(c.before);
        Machine second;
        std::string reason;
        ASSERT_TRUE(loadState(second.calc, saveState(first.calc), reason))
            << c.before << ": " << reason;
        EXPECT_EQ(second.keys(c.after), first.keys(c.after)) << c.before << " | " << c.after;
        // Reads the screen again instead of keying c.after a second time, which would change the
        // machine.
        EXPECT_EQ(screenLine(*second.calc.display), c.shown) << c.before << " | " << c.after;
    }
}

TEST_F(MachineStateTest, TextIsReadable) {
    keys("360 N RCL");
    const std::string text = saveState(calc);
    EXPECT_EQ(text.substr(0, text.find('\n')), "pc-zantor-state 3");
    EXPECT_NE(text.find("\ntvmN 360\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nprefix rcl\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ndisplay.cells \" 360.00       \"\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "\nend\n");
}

// Every double reads back bit for bit, whatever the C locale's decimal point.
TEST_F(MachineStateTest, NumbersReadBackExactly) {
    // Fractions without an exact binary form, the sign of zero, the smallest and largest
    // magnitudes and an infinity: the places where printing and parsing tend to lose bits.
    const double numbers[] = {0.1,
                              -0.0,
                              1.0 / 3,
                              1e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::infinity(),
                              7718910659.9};
    // setlocale returns null and changes nothing when a locale is not installed, so the second
    // name is tried only if the first one fails.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    for (double x : numbers) {
        // Written straight into the register, so the exact double is tested and not what the keys
        // make of it.
        calc.storage[4] = x;
        Machine second;
        std::string reason;
        ASSERT_TRUE(loadState(second.calc, saveState(calc), reason)) << x << ": " << reason;
        // -0.0 == 0.0 holds, so the comparison below would not notice a lost sign.
        EXPECT_EQ(std::signbit(second.calc.storage[4]), std::signbit(x));
        EXPECT_EQ(second.calc.storage[4], x) << saveState(calc);
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, "C");
    // Without such a locale the numbers were still checked, but only with the decimal point in
    // force; the log says so instead of failing the test.
    if (!comma) GTEST_LOG_(INFO) << "no locale with a decimal comma installed";
}

// A timed message keeps its remaining time, counted on the new machine's own clock.
TEST_F(MachineStateTest, MessageKeepsItsTime) {
    keys("1 ÷ 3 = DISP =");
    // 1500 on the first machine and 400 on the second make 1900, and the message still stands;
    // another 200 make 2100 and it ends. Had the age been lost in saving, only 600 would have
    // passed by then.
    clock.advance(1500);
    Machine second;
    std::string reason;
    ASSERT_TRUE(loadState(second.calc, saveState(calc), reason)) << reason;
    second.clock.advance(400);
    EXPECT_FALSE(second.calc.tick());
    second.clock.advance(200);
    EXPECT_TRUE(second.calc.tick());
    EXPECT_EQ(screenLine(*second.calc.display), " 0.33");
}

// The saved text is already the fresh one while the machine is off, although the registers are
// still in memory, as ON then shows.
TEST_F(MachineStateTest, OffLeavesAFreshMachine) {
    keys("360 N 5 STO 1 2 + OFF");
    EXPECT_EQ(saveState(calc), freshText());
    keys("ON RCL 1");
    EXPECT_NE(saveState(calc), freshText());  // the machine itself keeps them until it is closed
}

TEST_F(MachineStateTest, FreshIsANewMachine) {
    // Leaves a changed display format, a filled register, a waiting addition, an open level and a
    // pending shift. Comparing whole texts also covers what the screen does not show.
    keys("DISP 5 ./, 12 STO 3 4 + ( 5 ORANGE");
    makeFresh(calc);
    EXPECT_EQ(saveState(calc), freshText());
    EXPECT_EQ(screen(), " 0.00");
}

// A loaded text saves back unchanged.
TEST_F(MachineStateTest, LoadedTextSavesBackUnchanged) {
    // Fills many kinds of field at once: cash flows with a repeat count, a computed NPV, two
    // waiting operators and an entry with a negative exponent.
    keys("1000 +/- CFj 300 CFj 2 Nj 12 I/YR NPV 2 + ( 4 × 1.5 E 3 +/-");
    const std::string text = saveState(calc);
    Machine second;
    std::string reason;
    ASSERT_TRUE(loadState(second.calc, text, reason)) << reason;
    EXPECT_EQ(saveState(second.calc), text);
}

// --- Refused texts ---

std::string goodText() {
    // The base for the refused texts. It ends at level 1 with an entry of 1.5 in progress, and the
    // cases about the entry, the level and the waiting operators depend on that.
    Machine m;
    m.keys("1000 +/- CFj 300 CFj 2 Nj 12 I/YR 5 STO 3 DISP 3 2 Σ+ 5 Σ+ 2 + ( 4 × 1.5");
    return saveState(m.calc);
}

// The text with the line for `field` given as `value` (or removed for nullptr).
std::string withField(const std::string& text, const std::string& field, const char* value) {
    const size_t start = text.find("\n" + field + " ");
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // string.
    EXPECT_NE(start, std::string::npos) << field;
    // Starting one past the match skips the newline before the field and finds the one that ends
    // its line. That last newline stays in the text, so removing a field leaves no empty line. A
    // value may itself contain a newline: "0\nmemory 0" for memory gives the field twice.
    const size_t end = text.find('\n', start + 1);
    const std::string line = value ? "\n" + field + " " + value : std::string();
    return text.substr(0, start) + line + text.substr(end);
}

// The text with the lines of two fields, `first` just before `second`, exchanged.
std::string swapped(const std::string& text, const std::string& first, const std::string& second) {
    const size_t start = text.find("\n" + first + " ") + 1;
    const size_t middle = text.find('\n', start) + 1;
    const size_t end = text.find('\n', middle) + 1;
    EXPECT_EQ(text.substr(middle, second.size() + 1), second + " ");
    return text.substr(0, start) + text.substr(middle, end - middle) +
           text.substr(start, middle - start) + text.substr(end);
}

// The fields that version 2 added.
const char* const kStatMomentFields[] = {"meanX",    "meanXRest",    "meanY",    "meanYRest",
                                         "momentXX", "momentXXRest", "momentYY", "momentYYRest",
                                         "momentXY", "momentXYRest"};

// The text as version 2 wrote it: the same without the tape's section after the fields.
std::string versionTwo(const std::string& text) {
    const size_t section = text.find("\ntape ");
    EXPECT_NE(section, std::string::npos) << text;
    return "pc-zantor-state 2" + text.substr(text.find('\n'), section - text.find('\n')) +
           "\nend\n";
}

// The text as version 1 wrote it: without the sums about the mean too.
std::string versionOne(const std::string& text) {
    std::string older = versionTwo(text);
    for (const char* name : kStatMomentFields) older = withField(older, name, nullptr);
    return "pc-zantor-state 1" + older.substr(older.find('\n'));
}

// The text with every line ending in CR LF, as some editors save it.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

struct BadCase {
    const char* name;
    std::string text;
    const char* reason;  // a part of the reason given
};

std::vector<BadCase> badCases() {
    const std::string good = goodText();
    const auto field = [&](const char* name, const char* value) {
        return withField(good, name, value);
    };
    return {
        {"empty", "", "not a PC Zantor machine state"},
        {"other file", "[Settings]\nKeep=1\n", "not a PC Zantor machine state"},
        {"later version", "pc-zantor-state 4" + good.substr(good.find('\n')), "version \"4\""},
        {"no version", "pc-zantor-state" + good.substr(good.find('\n')), "not a PC Zantor"},
        {"version 0", "pc-zantor-state 0" + good.substr(good.find('\n')), "version \"0\""},
        {"cut in a line", good.substr(0, good.size() / 2), "cut off"},
        {"cut before end", good.substr(0, good.size() - 4), "cut off"},
        {"no final newline", good.substr(0, good.size() - 1), "cut off"},
        {"after end", good + "storage 1\n", "after the \"end\""},
        {"too many lines",
         "pc-zantor-state 1\n" +
             [] {
                 std::string lines;
                 for (int i = 0; i < 5000; ++i) lines += "x" + std::to_string(i) + " 0\n";
                 return lines;
             }() +
             "end\n",
         "more lines"},
        {"too long", "pc-zantor-state 1\n" + std::string(kLongestStateText, 'x'), "too long"},
        {"carriage returns", crlf(good), "end in CR LF"},
        {"one line ending in CR LF", field("memory", "0\r"), "end in CR LF"},
        {"carriage return in a value", field("memory", "0\r0"), "\"0\\x0d0\" is not a number"},
        {"missing field", field("memory", nullptr), "field memory is missing"},
        {"missing display field", field("display.cells", nullptr), "display.cells is missing"},
        {"unknown field", field("memory", "0\nmemory2 0"), "no such field"},
        {"twice", field("memory", "0\nmemory 0"), "given again"},
        {"out of order", swapped(good, "muRate", "cost"),
         "line 6 (cost): out of the order the fields are written in: field muRate comes before it"},
        {"a field moved to the end",
         withField(field("memory", nullptr), "display.exponentNegative", "no\nmemory 0"),
         "line 5 (muRate): out of the order the fields are written in: field memory comes"},
        {"a later version's field", withField(versionOne(good), "devYY", "0\nmeanX 0"),
         "line 33 (meanX): no such field in a machine state of version 1"},
        {"the tape in version 2",
         withField(versionTwo(good), "display.exponentNegative", "no\ntape 0"),
         "(tape): no such field in a machine state of version 2"},
        {"no value", field("memory", "0\nmemory"), "not a field name"},
        {"empty line", field("memory", "0\n"), "not a field name"},
        {"not a number", field("memory", "abc"), "not a number"},
        {"NaN", field("memory", "nan"), "not a number"},
        {"number in another form", field("memory", "1e0"), "not a number"},
        {"plus sign", field("memory", "+1"), "not a number"},
        {"decimal comma", field("memory", "0,5"), "not a number"},
        {"trailing space", field("memory", "0 "), "not a number"},
        {"too few registers", field("storage", "0 0 0 0 0 0 0 0 0"), "not 10 numbers"},
        {"too many registers", field("storage", "0 0 0 0 0 0 0 0 0 0 0"), "not 10 numbers"},
        {"double space", field("storage", "0  0 0 0 0 0 0 0 0 0"), "not 10 numbers"},
        {"register not a number", field("cashFlows", "0 0 0 0 0 0 0 x 0 0 0 0 0 0 0"),
         "not a number"},
        {"count not whole", field("flowCounts", "1 1 1 1 1 1 1 1.5 1 1 1 1 1 1 1"), "whole"},
        {"count beyond 32 bits", field("amortLast", "2147483648"), "outside"},
        {"leading zero", field("flowIndex", "02"), "not a whole number"},
        {"flow index too large", field("flowIndex", "16"), "outside 0 to 15"},
        {"negative flow index", field("flowIndex", "-1"), "outside 0 to 15"},
        {"level too deep", field("level", "5"), "outside 0 to 4"},
        {"unknown op", field("storeOp", "modulo"), "not one of none, add"},
        {"too few ops", field("pendingOp", "none none"), "not 5 names"},
        {"op above the level", field("pendingOp", "add add add add add"),
         "above the current level"},
        {"unknown shift", field("shift", "blue"), "not one of none, orange, purple"},
        {"unknown prefix", field("prefix", "7"), "not one of"},
        {"flag", field("percentPending", "1"), "neither yes nor no"},
        {"no periods", field("periodsPerYear", "0"), "periodsPerYear is not a whole number"},
        {"part of a period", field("periodsPerYear", "2.5"), "periodsPerYear is not a whole"},
        {"negative count", field("statN", "-3"), "statistics sums"},
        {"deviation not of the sums", field("devXX", "5"), "statistics sums"},
        {"DISP", field("display.digits", "10"), "outside 0 to 9"},
        {"mark", field("display.decimalMark", "none"), "not one of point, comma"},
        {"error code", field("display.error", "5"), "not one of"},
        {"amort step", field("display.amortStep", "5"), "outside 0 to 4"},
        {"cash flow tag", field("display.cashFlowTag", "3"), "outside 0 to 2"},
        {"entry too long", field("display.entryLength", "14"), "outside 0 to 13"},
        {"point past entry", field("display.pointPosition", "9"), "beyond the entry"},
        {"entry with none keyed", field("display.entering", "no"), "no entry in progress"},
        {"exponent sign alone", field("display.exponentNegative", "yes"), "negative exponent"},
        {"message age", field("display.messageAge", "5"), "no message shown"},
        {"message age too old", field("display.messageAge", "2002"), "outside 0 to 2001"},
        {"cells unquoted", field("display.cells", "0.00"), "double quotes"},
        {"too few cells", field("display.cells", "\"    0.00\""), "fewer than"},
        {"too many cells", field("display.cells", "\"           0.00\""), "more than"},
        {"two marks on a cell", field("display.cells", "\"         0.,00\""), "no cell"},
        {"two decimal points", field("display.cells", "\"         0.0.00\""), "more than one"},
        {"unknown glyph", field("display.cells", "\"         0.0Z\""), "no glyph"},
        {"text too long", field("display.text", "\"0123456789012345678901234567890123\""),
         "longer than 31"},
        {"text unquoted", field("display.text", "1.5"), "double quotes"},
        {"control character in text", field("display.text", "\"1\t5\""), "character"},
    };
}

// Without this check the cases below could be refused for a fault in the base text itself. It also
// shows that two calls of goodText give the same text.
TEST_F(MachineStateTest, GoodTextLoads) {
    std::string reason;
    ASSERT_TRUE(loadState(calc, goodText(), reason)) << reason;
    EXPECT_EQ(saveState(calc), goodText());
}

TEST_F(MachineStateTest, BadTextIsRefusedAsAWhole) {
    const std::string fresh = freshText();
    for (const BadCase& c : badCases()) {
        // Makes the machine differ from a fresh one before each load. Otherwise a refusal that
        // left the old state in place would pass the last check.
        keys("CALL 42 STO 7 3 +");  // something to lose
        std::string reason;
        EXPECT_FALSE(loadState(calc, c.text, reason)) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        // The reason has to stay on one line even when it quotes part of the text.
        EXPECT_EQ(reason.find('\n'), std::string::npos) << c.name << ": " << reason;
        // A refused text leaves a fresh machine, neither the earlier state nor the fields read
        // before the fault.
        EXPECT_EQ(saveState(calc), fresh) << c.name;
    }
}

// A text of version 1 loads with its sums about the mean worked out from the plain sums and
// an empty tape, and saves as the newest: on whole-number points exactly as a machine of now keeps
// them, and on data far from zero with the regression as right as the plain sums allow.
TEST_F(MachineStateTest, VersionOneLoadsAndSavesAsTheNewest) {
    std::string reason;
    ASSERT_TRUE(loadState(calc, versionOne(goodText()), reason)) << reason;
    EXPECT_EQ(saveState(calc), goodText());

    Machine far;
    far.keys("1990 INPUT 374.62 Σ+ 1991 INPUT 1364.375 Σ+ 1992 INPUT 2354.13 Σ+");
    Machine loaded;
    ASSERT_TRUE(loadState(loaded.calc, versionOne(saveState(far.calc)), reason)) << reason;
    EXPECT_EQ(loaded.keys("DISP 9 0 ŷ,m SWAP"), " 989.755000000  STAT");
    EXPECT_EQ(loaded.keys("1993 x̂,r SWAP"), " 1.000000000  STAT");
}

// A text of version 2 loads with an empty tape and saves as the newest.
TEST_F(MachineStateTest, VersionTwoLoadsAndSavesAsTheNewest) {
    std::string reason;
    ASSERT_TRUE(loadState(calc, versionTwo(goodText()), reason)) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(saveState(calc), goodText());
}

// The whole reason, word for word, where a value is one of many on its line, one of a list
// of names, or a field that only some versions have: each is made from the field's name,
// kind and range, which one walk gives the reader.
TEST_F(MachineStateTest, ReasonsNameTheFieldAndItsRange) {
    const std::string good = goodText();
    const auto lineOf = [&](const std::string& text, const char* field) {
        const size_t at = text.find(std::string("\n") + field + " ");
        return std::count(text.begin(), text.begin() + at + 1, '\n') + 1;
    };
    const auto at = [&](const char* field) {
        return "line " + std::to_string(lineOf(good, field)) + " (" + field + "): ";
    };
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {withField(good, "cashFlows", "0 0 0 0 0 0 0 x 0 0 0 0 0 0 0"),
         at("cashFlows") + "\"x\" is not a number as saved"},
        {withField(good, "flowCounts", "1 1 1 1 1 1 1 1 1 1 1 1 1 1 -2147483649"),
         at("flowCounts") + "-2147483649 is outside -2147483648 to 2147483647"},
        {withField(good, "pendingOp", "none none none non\xd0\xb5 none"),
         at("pendingOp") + "\"non\\xd0\\xb5\" is not one of none, add, subtract, multiply, "
                           "divide, power, recall"},
        {withField(good, "pendingOp", "none none none none"),
         at("pendingOp") + "not 5 names with one space between"},
        {withField(good, "display.decimalMark", "none"),
         at("display.decimalMark") + "\"none\" is not one of point, comma"},
        {withField(good, "display.messageAge", "2002"),
         at("display.messageAge") + "2002 is outside 0 to 2001"},
        {withField(good, "display.text", "\"0123456789012345678901234567890123\""),
         at("display.text") + "longer than 31"},
        {withField(good, "meanX", nullptr), "field meanX is missing"},
        {withField(versionOne(good), "devYY", "0\nmeanX 0"),
         "line " + std::to_string(lineOf(versionOne(good), "devYY") + 1) +
             " (meanX): no such field in a machine state of version 1"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(loadState(calc, c.text, reason));
        EXPECT_EQ(reason, c.reason);
    }
}

// Whatever bytes the text holds, the reason is printable ASCII: what it quotes of the text is
// escaped where the reason is made.
TEST_F(MachineStateTest, ReasonsCarryNoRawBytes) {
    const std::string good = goodText();
    const std::string texts[] = {
        "pc-zantor-state \x1b[2J\n" + good.substr(good.find('\n') + 1),
        withField(good, "memory", "0\n\x1b]0;title\x07name 0"),
        withField(good, "memory", "\x1b[31m"),
        withField(good, "shift", "\xff\xfe"),
        withField(good, "memory", "0\nmemory\r 0"),
        withField(good, "display.cells", "\"\x1b\""),
    };
    for (const std::string& text : texts) {
        std::string reason;
        ASSERT_FALSE(loadState(calc, text, reason));
        for (char c : reason) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << int(c) << " in: " << reason;
        }
        EXPECT_NE(reason.find("\\x"), std::string::npos) << reason;
    }
}

// Every cut of a good text short of its last character is refused.
TEST_F(MachineStateTest, EveryCutIsRefused) {
    const std::string good = goodText();
    for (size_t length = 0; length < good.size(); ++length) {
        std::string reason;
        // The view is not zero-terminated: the rest of the good text follows directly in memory,
        // so a reader that ran past the given length would find a valid ending.
        ASSERT_FALSE(loadState(calc, std::string_view(good).substr(0, length), reason)) << length;
    }
}

// --- The round-trip property ---

// The labels of the face with their shifts, some numbers, the message time passing and a part
// of it.
std::vector<std::string> randomTokens() {
    std::vector<std::string> tokens;
    for (const KeyName& name : keyNames()) {
        // An alias is a second name for a key already in the list and would make that key more
        // likely to be drawn.
        if (name.aliasOf != nullptr) continue;
        std::string token = name.name;
        // Key sequences are split at spaces, so the name with a space would be read as two keys.
        if (token == "C ALL") token = "CALL";
        tokens.push_back(token);
    }
    for (const char* extra : {"1", "2", "7", "0", ".", "1.5", "wait", "tick"}) {
        tokens.emplace_back(extra);
    }
    return tokens;
}

// "tick" is handled here; other tokens, "wait" included, go through the key sequence. Three ticks
// of 700 pass the end of a message, one or two leave it showing.
void press(Machine& m, const std::string& token) {
    if (token == "tick") {
        m.clock.advance(700);
        m.calc.tick();
        return;
    }
    m.keys(token);
}

class RoundTrip : public ::testing::TestWithParam<unsigned> {};

TEST_P(RoundTrip, LoadedMachineGoesOnAsTheOne) {
    const std::vector<std::string> tokens = randomTokens();
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 200; ++round) {
        Machine first;
        std::string script;
        for (int n = length(random); n > 0; --n) {
            const std::string& token = tokens[pick(random)];
            press(first, token);
            script += token + " ";
        }
        // An off machine is saved as a fresh one; ON brings the registers back first.
        if (!first.calc.isOn) press(first, "ON");
        const std::string text = saveState(first.calc);
        Machine second;
        std::string reason;
        ASSERT_TRUE(loadState(second.calc, text, reason)) << script << "\n"
                                                          << reason << "\n"
                                                          << text;
        ASSERT_EQ(saveState(second.calc), text) << script;
        // The text holds the cells, not which message they show: the loaded display names
        // the same one.
        ASSERT_EQ(second.calc.display->message, first.calc.display->message) << script;
        script += "| ";
        for (int n = 0; n < 30; ++n) {
            const std::string& token = tokens[pick(random)];
            press(first, token);
            press(second, token);
            script += token + " ";
            ASSERT_EQ(screenLine(*second.calc.display), screenLine(*first.calc.display)) << script;
            ASSERT_EQ(saveState(second.calc), saveState(first.calc)) << script;
            ASSERT_EQ(second.calc.display->message, first.calc.display->message) << script;
        }
    }
}

// Eight seeds of 200 rounds give 1600 scripts.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace zantor
