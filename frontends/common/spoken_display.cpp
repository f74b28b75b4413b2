#include "frontends/common/spoken_display.h"

#include <algorithm>
#include <array>

#include "display/display_text.h"
#include "engine/waiting_operation.h"
#include "frontends/common/spoken_words.h"

namespace zantor {
namespace {

std::string negated(std::string_view words) {
    return fillPhrase(spokenWords().minus, words);
}

// A cell's text gathered in place: one or two characters a cell, so no more than the buffer.
class CellText {
  public:
    void add(char c) {
        if (size_ < text_.size()) text_[size_++] = c;
    }
    void dropLast() { --size_; }
    bool empty() const { return size_ == 0; }
    char last() const { return text_[size_ - 1]; }
    std::string_view view() const { return {text_.data(), size_}; }

  private:
    std::array<char, 2 * kCellCount> text_;
    size_t size_ = 0;
};

// The whole numbers the cells show, in order, as digits; a minus before digits is their sign
// unless it follows a digit (the dash of "1-12"). Digits and other cells alternate, so there
// are at most half the cells' numbers, rounded up.
struct WholeNumbers {
    struct Number {
        bool negative = false;
        std::string_view digits;
    };
    std::array<char, kCellCount> digits;
    std::array<Number, (kCellCount + 1) / 2> numbers;
    size_t count = 0;
};

void findWholeNumbers(const Display& display, WholeNumbers& found) {
    bool inNumber = false;
    bool signWaits = false;
    GlyphCode before = glyph::kBlank;
    for (size_t i = 0; i < display.cells.size(); ++i) {
        const GlyphCode code = display.cells[i];
        if (code >= 0 && code <= 9) {
            found.digits[i] = static_cast<char>('0' + code);
            if (!inNumber) found.numbers[found.count++] = {signWaits, {&found.digits[i], 0}};
            WholeNumbers::Number& number = found.numbers[found.count - 1];
            number.digits = {number.digits.data(), number.digits.size() + 1};
            inNumber = true;
            signWaits = false;
        } else {
            signWaits = code == glyph::kMinus && !(before >= 0 && before <= 9);
            inNumber = false;
        }
        before = code;
    }
}

// The phrase with each # replaced by the next number's words.
std::string fillNumbers(std::string_view phrase, const WholeNumbers& found) {
    std::string out;
    size_t next = 0;
    for (const char c : phrase) {
        if (c == '#' && next < found.count) {
            const WholeNumbers::Number& n = found.numbers[next++];
            if (n.negative) {
                out += negated(n.digits);
            } else {
                out += n.digits;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The cells read as a number: sign, digits with the decimal mark as a point and no group
// marks, and an exponent in words. False when a cell holds anything but a number's glyphs.
bool spokenNumber(const Display& display, std::string& out) {
    const SpokenWords& words = spokenWords();
    bool negative = false;
    bool inExponent = false;
    bool exponentNegative = false;
    CellText mantissa;
    CellText exponent;
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode code = display.cells[i];
        if (code >= 0 && code <= 9) {
            (inExponent ? exponent : mantissa).add(static_cast<char>('0' + code));
        } else if (characterOfGlyph(code) == '8') {  // the second picture of an 8
            (inExponent ? exponent : mantissa).add('8');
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
            mantissa.add('.');
        }
    }
    if (mantissa.empty()) return false;
    // A point just keyed has no digits after it yet; a result shows one with no decimals
    // after it where its thirteenth digit is cut off, which says nothing.
    const bool endsInPoint = mantissa.last() == '.';
    if (endsInPoint) mantissa.dropLast();
    out = endsInPoint && display.entering ? fillPhrase(words.pointKeyed, mantissa.view())
                                          : std::string(mantissa.view());
    if (negative) out = negated(out);
    if (inExponent) {
        out = fillPhrase(words.exponent, out);
        if (exponentNegative) {
            // "minus" alone where no digit follows it.
            std::string power = negated(exponent.view());
            while (!power.empty() && power.back() == ' ') power.pop_back();
            out += ' ';
            out += power;
        } else if (!exponent.empty()) {
            out += ' ';
            out += exponent.view();
        }
    }
    return true;
}

// The words of the message the cells show; false when they show none the table knows.
bool spokenMessage(const Display& display, std::string& out) {
    const MessageWords* found = nullptr;
    for (const MessageWords& entry : spokenWords().messages) {
        if (entry.message != display.message) continue;
        if (entry.cashFlowTag != 0 && entry.cashFlowTag != display.cashFlowTag) continue;
        found = &entry;
        break;
    }
    if (found == nullptr) return false;
    WholeNumbers numbers;
    findWholeNumbers(display, numbers);
    const bool one =
        numbers.count > 0 && !numbers.numbers[0].negative && numbers.numbers[0].digits == "1";
    out = fillNumbers(one ? found->one : found->other, numbers);
    return true;
}

std::string_view operationWords(PendingOp operation) {
    for (const OperationWords& entry : spokenWords().operations) {
        if (entry.operation == operation) return entry.words;
    }
    return {};
}

// What the prefix waiting for its key asks for, empty when none waits.
std::string prefixWords(const Calculator& calc) {
    for (const PrefixWords& entry : spokenWords().prefixes) {
        if (entry.prefix != calc.prefixMode) continue;
        const std::string_view operation = operationWords(calc.storeOp);
        if (entry.withOperation == nullptr || operation.empty()) return entry.words;
        return fillPhrase(entry.withOperation, operation);
    }
    return {};
}

}  // namespace

std::string_view annunciatorWords(std::string_view name) {
    for (const AnnunciatorWords& entry : spokenWords().annunciators) {
        if (name == entry.name) return entry.words;
    }
    return {};
}

std::string spokenCells(const Display& display) {
    std::array<char, kCellCount> cells;
    const std::string_view text = trimmedCells(display, cells, ' ');
    if (text.empty()) return spokenWords().blank;
    std::string out;
    if (spokenMessage(display, out)) return out;
    if (spokenNumber(display, out)) return out;
    // A text no table knows: its characters one by one.
    CellText characters;
    for (const char c : text) {
        if (c == ' ') continue;
        if (!characters.empty()) characters.add(' ');
        characters.add(c);
    }
    return fillPhrase(spokenWords().spelled, characters.view());
}

std::string spokenAnnunciators(const Display& display, PendingOp waiting) {
    std::string out;
    const auto add = [&out](std::string_view words) {
        if (words.empty()) return;
        if (!out.empty()) out += ", ";
        out += words;
    };
    // The cash-flow label already says what its tag says.
    const bool labelShown = display.message == DisplayMessage::kCashFlowLabel;
    for (const std::string_view name : litAnnunciators(display)) {
        if (labelShown && name.starts_with("C-FLOW")) continue;
        const std::string_view operation = name == "PEND" ? operationWords(waiting) : "";
        if (!operation.empty()) {
            add(fillPhrase(spokenWords().pendingOperation, operation));
        } else {
            add(annunciatorWords(name));
        }
    }
    if (display.batteryAnnunciator) add(spokenWords().batteryLow);
    return out;
}

std::string spokenDisplay(const Calculator& calc) {
    if (!calc.isOn || !calc.display) return spokenWords().off;
    const Display& display = *calc.display;
    std::string out = fillPhrase(spokenWords().displayIs, spokenCells(display));
    const std::string annunciators = spokenAnnunciators(display, waitingOperation(calc));
    if (!annunciators.empty()) {
        out += ", ";
        out += annunciators;
    }
    const std::string prefix = prefixWords(calc);
    if (!prefix.empty()) {
        out += ". ";
        out += prefix;
    }
    return out;
}

}  // namespace zantor
