/*
 * Builds the spoken name and the description of a key from the labels and PC key lists that other
 * code supplies. Both texts pass their labels through one table of words, where a label without an
 * entry stays as written. The name gathers the key's labels from the key names; the description
 * rewrites the lines of the key tip into a single line.
 */
#include "frontends/common/key_accessible_names.h"

#include <array>

#include "engine/key_names.h"
#include "frontends/common/keyboard_map.h"

namespace zantor {
namespace {

struct LabelWords {
    const char* label;  // as the key names write it
    const char* words;
};

// The labels that do not read as they are written: symbols, and letters that stand for a
// symbol. The others (ON, 7, RCL, PMT, P/YR, ...) are spoken as written.
constexpr std::array kLabelWords = {
    // White.
    LabelWords{".", "point"},
    LabelWords{"=", "equals"},
    LabelWords{"+", "plus"},
    LabelWords{"-", "minus"},
    LabelWords{"×", "times"},
    LabelWords{"÷", "divide"},
    LabelWords{"+/-", "change sign"},
    LabelWords{"→M", "to M"},
    LabelWords{"M+", "M plus"},
    LabelWords{"%", "percent"},
    LabelWords{"Σ+", "sigma plus"},
    LabelWords{"←", "backspace"},
    // Orange.
    LabelWords{"./,", "point and comma"},
    LabelWords{"x²", "x squared"},
    LabelWords{"e^x", "e to the x"},
    LabelWords{"n!", "n factorial"},
    LabelWords{"√x", "square root of x"},
    LabelWords{"x̂,r", "x hat and r"},
    LabelWords{"ŷ,m", "y hat and m"},
    LabelWords{"x̄w", "weighted x bar"},
    LabelWords{"y^x", "y to the x"},
    LabelWords{"x̄,ȳ", "x bar and y bar"},
    LabelWords{"Sx,Sy", "Sx and Sy"},
    LabelWords{"σx,σy", "sigma x and sigma y"},
    LabelWords{"1/x", "1 over x"},
    LabelWords{"CLΣ", "clear sigma"},
    LabelWords{"(", "open parenthesis"},
    LabelWords{")", "close parenthesis"},
    LabelWords{"%CHG", "percent change"},
    LabelWords{"Σ-", "sigma minus"},
    LabelWords{"NOM%", "NOM percent"},
    LabelWords{"EFF%", "EFF percent"},
    // Purple.
    LabelWords{"Σx", "sum of x"},
    LabelWords{"Σy", "sum of y"},
    LabelWords{"Σx²", "sum of x squared"},
    LabelWords{"Σy²", "sum of y squared"},
    LabelWords{"Σxy", "sum of x y"},
};

const char* shiftKeyWords(KeyCode code) {
    if (code == key::kOrange) return "orange shift";
    if (code == key::kPurple) return "purple shift";
    return nullptr;
}

}  // namespace

std::string_view labelWords(std::string_view label) {
    // Only a whole label matches, so "%CHG" needs an entry of its own beside "%".
    for (const LabelWords& entry : kLabelWords) {
        if (label == entry.label) return entry.words;
    }
    // This view points into the caller's text and must not outlive it, unlike the words from the
    // table.
    return label;
}

std::string keyAccessibleName(KeyCode code) {
    if (code < 0 || code >= kKeyCount) return {};
    // A shift key is named by its role alone, and its labels are not gathered.
    if (const char* shift = shiftKeyWords(code)) return shift;
    std::string name;
    for (const KeyName& label : keyNames()) {
        // Aliases are other spellings of a label, and without this test it would be spoken twice.
        if (label.aliasOf != nullptr || label.stroke.code != code) continue;
        // The comma comes with the shifted label, so the name reads properly only if the key's
        // white label comes first in the key names.
        if (label.stroke.shift == ShiftState::kOrange) name += ", orange ";
        if (label.stroke.shift == ShiftState::kPurple) name += ", purple ";
        name += labelWords(label.name);
    }
    return name;
}

std::string keyPcKeysText(KeyCode code) {
    // The key tip's lines, "label: keys", with the labels put into words.
    const std::string lines = pcKeysOfKey(code);
    if (lines.empty()) return {};
    std::string text = "PC keys: ";
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        // The last line has no newline after it, so it runs to the end of the text.
        if (end == std::string::npos) end = lines.size();
        const std::string_view line(lines.data() + start, end - start);
        const size_t colon = line.find(": ");
        if (start != 0) text += "; ";
        if (colon == std::string_view::npos) {
            text += line;
        } else {
            text += labelWords(line.substr(0, colon));
            // The rest starts at the colon, which keeps the separator: "x²: ²" becomes "x squared:
            // ²".
            text += line.substr(colon);
        }
        // Steps over the newline; after the last line this lies past the end and stops the loop.
        start = end + 1;
    }
    return text;
}

}  // namespace zantor
