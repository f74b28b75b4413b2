// Naming the message of a display rebuilt from its cells alone, which do not say which message
// they show: a machine loaded from a saved text, once, and a tape line's words when the line is
// first read. The keys record the message where they show it, so no key press comes here.
#include <array>
#include <string_view>

#include "display/display.h"
#include "display/display_text.h"

namespace zantor {
namespace {

// A message as the cells draw it, characters as characterOfGlyph prints them (O is the digit
// 0, S the 5), with # for a whole number.
struct DrawnMessage {
    const char* drawn;
    DisplayMessage message;
};

constexpr std::array kDrawnMessages = {
    DrawnMessage{"0FL0", DisplayMessage::kOverflow},
    DrawnMessage{"no 5oLutjon", DisplayMessage::kNoSolution},
    DrawnMessage{"#  P_YR", DisplayMessage::kPeriodsPerYear},
    DrawnMessage{"#-#", DisplayMessage::kAmortRange},
};

// The longest cash-flow register number, 14.
constexpr size_t kRegisterNumberLength = 2;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text matches the pattern, a # taking an optional minus and one or more digits.
bool matches(std::string_view pattern, std::string_view text) {
    size_t t = 0;
    for (const char p : pattern) {
        if (p != '#') {
            if (t == text.size() || text[t] != p) return false;
            ++t;
            continue;
        }
        if (t < text.size() && text[t] == '-') ++t;
        const size_t digits = t;
        while (t < text.size() && isDigit(text[t])) ++t;
        if (t == digits) return false;
    }
    return t == text.size();
}

DisplayMessage messageOf(const Display& display) {
    std::array<char, kCellCount> cells;
    const std::string_view text = trimmedCells(display, cells, '?');
    if (text.empty()) return DisplayMessage::kUnnamed;
    for (const DrawnMessage& entry : kDrawnMessages) {
        if (matches(entry.drawn, text)) return entry.message;
    }
    const size_t digitsFrom = text[0] == '-' && text.size() > 1 ? 1 : 0;
    if (text.find_first_not_of("0123456789", digitsFrom) != std::string_view::npos) {
        return DisplayMessage::kUnnamed;
    }
    // A register's number is short; the significant digits fill the cells.
    return digitsFrom == 0 && text.size() <= kRegisterNumberLength ? DisplayMessage::kCashFlowLabel
                                                                   : DisplayMessage::kAllDigits;
}

}  // namespace

void Display::nameMessageFromCells() {
    message = textShown || messageShown ? messageOf(*this) : DisplayMessage::kNone;
}

}  // namespace zantor
