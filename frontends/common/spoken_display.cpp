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

// The words of each message, with # for the whole numbers it shows, in their order.
struct MessageWords {
    DisplayMessage message;
    const char* words;
};

constexpr std::array kMessageWords = {
    MessageWords{DisplayMessage::kOverflow, "overflow"},
    MessageWords{DisplayMessage::kNoSolution, "no solution"},
    MessageWords{DisplayMessage::kPeriodsPerYear, "# periods per year"},
    MessageWords{DisplayMessage::kAmortRange, "periods # to #"},
    MessageWords{DisplayMessage::kAllDigits, "digits #"},
};

// The cash-flow register's number, by the tag lit beside it.
constexpr const char* kCashFlowWords = "cash flow #";
constexpr const char* kCashFlowCountWords = "count of cash flow #";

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

// The whole numbers the cells show, in order, a minus in words: a minus before digits is their
// sign unless it follows a digit (the dash of "1-12").
std::vector<std::string> wholeNumbers(const Display& display) {
    std::vector<std::string> numbers;
    bool inNumber = false;
    bool signWaits = false;
    GlyphCode before = glyph::kBlank;
    for (const GlyphCode code : display.cells) {
        if (code >= 0 && code <= 9) {
            if (!inNumber) numbers.emplace_back(signWaits ? "minus " : "");
            numbers.back() += static_cast<char>('0' + code);
            inNumber = true;
            signWaits = false;
        } else {
            signWaits = code == glyph::kMinus && !(before >= 0 && before <= 9);
            inNumber = false;
        }
        before = code;
    }
    return numbers;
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

// The words of the message the cells show; false when they show none the table knows.
bool spokenMessage(const Display& display, std::string& out) {
    const char* words = nullptr;
    if (display.message == DisplayMessage::kCashFlowLabel) {
        words = display.cashFlowTag == 2 ? kCashFlowCountWords : kCashFlowWords;
    }
    for (const MessageWords& entry : kMessageWords) {
        if (entry.message == display.message) words = entry.words;
    }
    if (words == nullptr) return false;
    out = fillWords(words, wholeNumbers(display));
    return true;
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
    if (spokenMessage(display, out)) return out;
    if (spokenNumber(display, out)) return out;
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
    const bool labelShown = display.message == DisplayMessage::kCashFlowLabel;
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
