#include "frontends/common/spoken_display.h"

#include <array>
#include <vector>

#include "display/display_text.h"

namespace zantor {
namespace {

struct AnnunciatorWords {
    const char* name;  // as annunciatorNames writes it
    const char* words;
};

constexpr std::array kAnnunciatorWords = {
    AnnunciatorWords{"SHIFT", "orange shift"},
    AnnunciatorWords{"STATS", "purple shift"},
    AnnunciatorWords{"BEGIN", "begin"},
    AnnunciatorWords{"PEND", "pending"},
    AnnunciatorWords{"INPUT", "input"},
    AnnunciatorWords{"AMORT PER", "amortization"},
    AnnunciatorWords{"AMORT PRIN", "amortization principal"},
    AnnunciatorWords{"AMORT INT", "amortization interest"},
    AnnunciatorWords{"AMORT BAL", "amortization balance"},
    AnnunciatorWords{"C-FLOW CF", "cash flow"},
    AnnunciatorWords{"C-FLOW N", "cash flow count"},
    AnnunciatorWords{"STAT", "second result"},
    AnnunciatorWords{"ERROR TVM", "time value of money error"},
    AnnunciatorWords{"ERROR FULL", "full error"},
    AnnunciatorWords{"ERROR STAT", "statistics error"},
    AnnunciatorWords{"ERROR FUNC", "function error"},
};

// A message as the cells show it (O is the digit 0, S the 5), with # for a whole number, and its
// words with # for the same numbers in the same order.
struct MessageWords {
    const char* shown;
    const char* words;
};

constexpr std::array kMessageWords = {
    MessageWords{"0FL0", "overflow"},
    MessageWords{"no 5oLutjon", "no solution"},
    MessageWords{"#  P_YR", "# periods per year"},
    MessageWords{"#-#", "periods # to #"},
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The cells as characters, blanks at both ends trimmed.
std::string cellCharacters(const Display& display) {
    std::string text;
    for (const GlyphCode code : display.cells) {
        text += code >= 0 && code < glyph::kCount ? characterOfGlyph(code) : ' ';
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Matches text against a shown pattern; the numbers # stood for go to `numbers`.
bool matchMessage(std::string_view pattern, std::string_view text,
                  std::vector<std::string>& numbers) {
    numbers.clear();
    size_t t = 0;
    for (const char p : pattern) {
        if (p != '#') {
            if (t == text.size() || text[t] != p) return false;
            ++t;
            continue;
        }
        const size_t start = t;
        if (t < text.size() && text[t] == '-') ++t;
        const size_t digitsStart = t;
        while (t < text.size() && isDigit(text[t])) ++t;
        if (t == digitsStart) return false;
        std::string number(text.substr(start, t - start));
        if (number[0] == '-') number.replace(0, 1, "minus ");
        numbers.push_back(number);
    }
    return t == text.size();
}

std::string fillWords(std::string_view words, const std::vector<std::string>& numbers) {
    std::string out;
    size_t next = 0;
    for (const char w : words) {
        if (w == '#' && next < numbers.size()) {
            out += numbers[next++];
        } else {
            out += w;
        }
    }
    return out;
}

// The cells read as a number: sign, digits with the decimal mark as a point and no group
// marks, and an exponent in words. False when a cell holds anything but a number's glyphs.
bool spokenNumber(const Display& display, std::string& out) {
    bool negative = false;
    bool inExponent = false;
    bool exponentNegative = false;
    std::string mantissa;
    std::string exponent;
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode code = display.cells[i];
        if (code >= 0 && code <= 9) {
            (inExponent ? exponent : mantissa) += static_cast<char>('0' + code);
        } else if (characterOfGlyph(code) == '8') {  // the second picture of an 8
            (inExponent ? exponent : mantissa) += '8';
        } else if (code == glyph::kMinus) {
            if (i == 0 && mantissa.empty()) {
                negative = true;
            } else if (inExponent && exponent.empty() && !exponentNegative) {
                exponentNegative = true;
            } else {
                return false;
            }
        } else if (code == glyph::kE) {
            if (inExponent || mantissa.empty()) return false;
            inExponent = true;
        } else if (code != glyph::kBlank && code != glyph::kCursor) {
            return false;
        }
        if (display.marks[i] == display.decimalMark && !inExponent && !mantissa.empty()) {
            mantissa += '.';
        }
    }
    if (mantissa.empty()) return false;
    out = negative ? "minus " : "";
    // A point just keyed has no digits after it yet; a result shows one with no decimals
    // after it where its thirteenth digit is cut off, which says nothing.
    if (mantissa.back() == '.') {
        mantissa.pop_back();
        if (display.entering) mantissa += " point";
    }
    out += mantissa;
    if (inExponent) {
        out += " times 10 to the power";
        if (exponentNegative) out += " minus";
        if (!exponent.empty()) out += " " + exponent;
    }
    return true;
}

// A message: the table's, the cash-flow register's label, or the value's digits.
bool spokenMessage(const Display& display, const std::string& text, std::string& out) {
    std::vector<std::string> numbers;
    for (const MessageWords& message : kMessageWords) {
        if (matchMessage(message.shown, text, numbers)) {
            out = fillWords(message.words, numbers);
            return true;
        }
    }
    const bool allDigits =
        !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (display.cashFlowTag != 0 && allDigits) {
        out = (display.cashFlowTag == 2 ? "count of cash flow " : "cash flow ") + text;
        return true;
    }
    // The value's significant digits, no point: the sign cell, then twelve digit cells.
    const bool signThenDigits = text.size() > 1 && text[0] == '-' &&
                                text.find_first_not_of("0123456789", 1) == std::string::npos;
    if (allDigits || signThenDigits) {
        out = "digits ";
        out += signThenDigits ? "minus " + text.substr(1) : text;
        return true;
    }
    return false;
}

}  // namespace

std::string_view annunciatorWords(std::string_view name) {
    for (const AnnunciatorWords& entry : kAnnunciatorWords) {
        if (name == entry.name) return entry.words;
    }
    return {};
}

std::string spokenCells(const Display& display) {
    const std::string text = cellCharacters(display);
    if (text.empty()) return "blank";
    std::string out;
    if (display.textShown && spokenMessage(display, text, out)) return out;
    if (spokenNumber(display, out)) return out;
    if (spokenMessage(display, text, out)) return out;
    // A text no table knows: its characters one by one.
    out = "text";
    for (const char c : text) {
        if (c == ' ') continue;
        out += ' ';
        out += c;
    }
    return out;
}

std::string spokenAnnunciators(const Display& display) {
    std::string out;
    const auto add = [&out](std::string_view words) {
        if (words.empty()) return;
        if (!out.empty()) out += ", ";
        out += words;
    };
    // The cash-flow label already says what its tag says.
    const bool labelShown = display.textShown && display.cashFlowTag != 0;
    for (const std::string& name : annunciatorNames(display)) {
        if (labelShown && name.rfind("C-FLOW", 0) == 0) continue;
        add(annunciatorWords(name));
    }
    if (display.batteryAnnunciator) add("battery low");
    return out;
}

std::string spokenDisplay(const Calculator& calc) {
    if (!calc.isOn || !calc.display) return "Calculator is off";
    const Display& display = *calc.display;
    std::string out = "Display is " + spokenCells(display);
    const std::string annunciators = spokenAnnunciators(display);
    if (!annunciators.empty()) out += ", " + annunciators;
    return out;
}

}  // namespace zantor
