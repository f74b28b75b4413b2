// What a screen reader calls each key: every label in words with what it does, the PC keys as
// names in its description.
#include "frontends/common/key_accessible_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/key_names.h"

namespace zantor {
namespace {

// Characters a speech synthesizer and a braille line read as they are: letters, digits,
// spaces, the list's punctuation, and the slash and percent of labels written so ("P/YR",
// "EFF%").
bool plainWords(const std::string& text) {
    for (const char c : text) {
        // The ranges are spelled out, so the result does not depend on the locale. A symbol
        // outside ASCII, such as a sigma or a multiplication sign, fails on its bytes; so do '+',
        // '.' and parentheses, which is why the names expected below say "plus" and "point".
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == ',' || c == ';' || c == ':' ||
                        c == '/' || c == '%';
        if (!ok) return false;
    }
    // Empty text fails too, so a key left without a name is caught by the same check.
    return !text.empty();
}

// Each key's name holds these parts, in this order: its white label and what it does, then
// its orange and purple labels.
struct NameCase {
    KeyCode code;
    // At least one part is needed, because the test reads parts[0] and expects the name to begin
    // with it. A shifted label carries its colour in the string, so a label given under the wrong
    // colour fails.
    std::vector<const char*> parts;
};

// One row for each key code. The test compares the number of different codes here with kKeyCount,
// so a new key needs a row of its own.
const NameCase kNameCases[] = {
    {key::kON, {"ON", "orange: OFF"}},
    {key::k0, {"0"}},
    {key::kPoint, {"point", "orange: point and comma, swap the decimal marks"}},
    {key::kEquals, {"equals", "orange: DISP, decimal places"}},
    {key::kAdd, {"plus", "orange: x squared"}},
    {key::kC, {"C, clear", "orange: C ALL, clear all"}},
    {key::k1, {"1", "orange: e to the x"}},
    {key::k2, {"2", "orange: LN, natural logarithm"}},
    {key::k3, {"3", "orange: n factorial"}},
    {key::kSubtract, {"minus", "orange: square root of x"}},
    {key::kOrange, {"orange shift"}},
    {key::k4, {"4", "orange: x hat and r, estimated x", "purple: n, number of data points"}},
    {key::k5, {"5", "orange: y hat and m, estimated y", "purple: sum of x"}},
    {key::k6, {"6", "orange: weighted x bar", "purple: sum of y"}},
    {key::kMultiply, {"times", "orange: y to the x"}},
    {key::kPurple, {"purple shift"}},
    {key::k7, {"7", "orange: x bar and y bar, means", "purple: sum of x squared"}},
    {key::k8, {"8", "orange: Sx and Sy, sample standard deviations", "purple: sum of y squared"}},
    {key::k9, {"9", "orange: sigma x and sigma y, population", "purple: sum of x times y"}},
    {key::kDivide, {"divide", "orange: 1 over x"}},
    {key::kChangeSign, {"change sign", "orange: E, exponent"}},
    {key::kRCL, {"RCL, recall", "orange: STO, store"}},
    {key::kToM, {"to M", "orange: clear sigma, clear the statistics"}},
    {key::kRM, {"RM, recall M", "orange: open parenthesis"}},
    {key::kMPlus, {"M plus, add to M", "orange: close parenthesis"}},
    {key::kK, {"K, constant", "orange: SWAP, exchange"}},
    {key::kPercent, {"percent", "orange: %CHG, percent change"}},
    {key::kCFj, {"CFj, cash flow", "orange: Nj, count of the cash flow"}},
    {key::kSigmaPlus, {"sigma plus", "orange: sigma minus"}},
    {key::kBackspace, {"backspace", "orange: RND, round"}},
    {key::kINPUT, {"INPUT"}},
    {key::kMU, {"MU, markup"}},
    {key::kCST, {"CST, cost", "orange: IRR/YR, internal rate of return per year"}},
    {key::kPRC, {"PRC, price", "orange: NPV, net present value"}},
    {key::kMAR, {"MAR, margin", "orange: BEG/END"}},
    {key::kN, {"N, number of periods", "orange: xP/YR, times periods per year"}},
    {key::kIYR, {"I/YR, interest per year", "orange: NOM%, nominal rate"}},
    {key::kPV, {"PV, present value", "orange: EFF%, effective rate"}},
    {key::kPMT, {"PMT, payment", "orange: P/YR, periods per year"}},
    {key::kFV, {"FV, future value", "orange: AMORT, amortization"}},
};

TEST(KeyAccessibleNames, EveryKeysNameHoldsItsWords) {
    std::set<KeyCode> covered;
    for (const NameCase& c : kNameCases) {
        covered.insert(c.code);
        const std::string name = keyAccessibleName(c.code);
        // The search for each part starts here, past the start of the part before it, and that is
        // what checks the order.
        size_t at = 0;
        for (const char* part : c.parts) {
            const size_t found = name.find(part, at);
            EXPECT_NE(found, std::string::npos)
                << "key " << c.code << ": \"" << part << "\" not in order in \"" << name << '"';
            // For PV the first part is found at 0, so the search for "orange: EFF%, effective
            // rate" starts at 1 and finds it at 19. A part that is not found leaves the position
            // alone, so the parts after it are still checked.
            if (found != std::string::npos) at = found + 1;
        }
        // The white label leads the name.
        EXPECT_EQ(name.rfind(c.parts[0], 0), 0u) << name;
    }
    // A set counts a repeated code once, so a duplicated row cannot hide a missing key.
    EXPECT_EQ(covered.size(), static_cast<size_t>(kKeyCount));
    // The rows above check only parts; one name compared whole also fixes the "; " between labels
    // and that nothing else is added.
    EXPECT_EQ(keyAccessibleName(key::kPV), "PV, present value; orange: EFF%, effective rate");
}

TEST(KeyAccessibleNames, EveryKeyHasItsOwnNameInWords) {
    std::set<std::string> names;
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const std::string name = keyAccessibleName(code);
        EXPECT_TRUE(plainWords(name)) << "key " << code << ": " << name;
        // insert gives false in second when an equal name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << "two keys named " << name;
    }
    // The codes just outside the range at either end give an empty name.
    EXPECT_EQ(keyAccessibleName(-1), "");
    EXPECT_EQ(keyAccessibleName(kKeyCount), "");
}

// Every label on the face is spoken, in words a reader can say, on its own key's name, after
// its colour.
TEST(KeyAccessibleNames, EveryLabelIsInItsKeysName) {
    // This loop runs over the label list itself, so a label added there is checked even if
    // kNameCases does not mention it.
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf != nullptr) continue;
        // The two shift keys are left to kNameCases, which expects "orange shift" and "purple
        // shift".
        if (label.stroke.code == key::kOrange || label.stroke.code == key::kPurple) continue;
        const std::string words(labelWords(label.name));
        // plainWords lets commas, semicolons and colons through, but in a name they separate
        // label, meaning and colour. The label's own words must therefore hold none: "point and
        // comma, swap the decimal marks" divides at its only comma.
        EXPECT_TRUE(plainWords(words) && words.find_first_of(",;:") == std::string::npos)
            << label.name << " → " << words;
        const std::string meaning(labelMeaning(label.name));
        // A label may have no meaning to add, as with the digits; its words then stand alone, with
        // no comma after them.
        EXPECT_TRUE(meaning.empty() || plainWords(meaning)) << label.name << " → " << meaning;
        const char* colour = label.stroke.shift == ShiftState::kOrange   ? "orange: "
                             : label.stroke.shift == ShiftState::kPurple ? "purple: "
                                                                         : "";
        // For the orange label of PV this builds "orange: EFF%, effective rate". Only its presence
        // is checked here; the order of labels is checked against kNameCases.
        const std::string said = colour + words + (meaning.empty() ? "" : ", " + meaning);
        const std::string name = keyAccessibleName(label.stroke.code);
        EXPECT_NE(name.find(said), std::string::npos) << label.name << " in " << name;
    }
}

// The PC keys are named, not written: no bare punctuation is left in a description but the
// labels' own and the + of a modifier ("Shift+P").
TEST(KeyAccessibleNames, PcKeysAreNamesInWords) {
    EXPECT_EQ(keyPcKeysText(key::kPMT), "PC keys: PMT: P; P/YR: Shift+P");
    // Alternatives are joined with commas and a final "or", while keys pressed one after the other
    // are joined with "then".
    EXPECT_EQ(keyPcKeysText(key::kPoint),
              "PC keys: point: full stop, comma or keypad point; point and comma: F2, then full "
              "stop");
    EXPECT_EQ(keyPcKeysText(key::kMultiply),
              "PC keys: times: asterisk, multiplication sign or keypad times; y to the x: caret");
    EXPECT_EQ(keyPcKeysText(key::k1), "PC keys: 1: 1 or keypad 1; e to the x: Shift+E");
    EXPECT_EQ(keyPcKeysText(key::kOrange), "PC keys: orange shift: F2");
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const std::string text = keyPcKeysText(code);
        EXPECT_EQ(text.rfind("PC keys: ", 0), 0u) << "key " << code;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // The bounds are tested first, so both neighbours exist when they are read. In
            // "Shift+P" the '+' stands between 't' and 'P' and passes; one beside a space or at
            // either end does not. The casts are needed because isalnum is undefined for negative
            // char values.
            const bool modifier = c == '+' && i > 0 && i + 1 < text.size() &&
                                  std::isalnum(static_cast<unsigned char>(text[i - 1])) &&
                                  std::isalnum(static_cast<unsigned char>(text[i + 1]));
            // Checking one character at a time names each offending character in the failure
            // message.
            EXPECT_TRUE(modifier || plainWords(std::string(1, c)))
                << "key " << code << ": '" << c << "' in " << text;
        }
    }
    // Past the last key even the "PC keys: " prefix is left out.
    EXPECT_EQ(keyPcKeysText(kKeyCount), "");
}

}  // namespace
}  // namespace zantor
