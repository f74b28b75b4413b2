#pragma once
// The clipboard's number texts, both ways: the displayed number as plain text, and a text
// keyed in as the digit, point, E and +/- keys it stands for. Neither allocates.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "display/display.h"
#include "engine/calculator.h"
#include "engine/key_names.h"

namespace zantor {

struct NumberText {
    std::array<char, 2 * kCellCount + 4> chars{};
    size_t size = 0;
    std::string_view view() const { return {chars.data(), size}; }
    void push(char c) {
        if (size < chars.size()) chars[size++] = c;
    }
};

// The number the display shows, as a program reads numbers: its digits, '-' for a minus,
// '.' for the decimal point whichever mark shows it, no group marks, "E" before an exponent
// ("-1199.10", "1.20E100"). While a text shows (a message, the amortization range), the value
// behind it. Empty when the display shows no digit (the calculator is off).
NumberText copyText(const Display& display);

// The keys that key in a clipboard text, in order; or, for a whole number of thirteen digits
// (more than the keys can key in), that number, to be shown as a result.
struct PasteKeys {
    std::array<KeyStroke, 24> strokes{};
    size_t size = 0;
    std::optional<double> wholeNumber;
};

// The keys for a text in UTF-8, or none when it is no number the display can take. White
// space around it and a leading '+' are allowed; a group separator (comma, point, space,
// no-break space, apostrophe) only in whole groups of three, and only one that cannot be
// mistaken for the point: with both a point and a comma the later is the point; a lone comma
// is the point only on a display whose point is the comma (`decimalMark`), a lone point
// always. At most twelve characters, as the display holds: digits, E, the exponent's minus
// and up to three exponent digits; or a whole number of thirteen digits, which a result
// shows with its last digit cut off and which is copied whole.
std::optional<PasteKeys> pasteKeys(std::string_view utf8, int32_t decimalMark);

// Keys in a clipboard text as a new number, through the same keys a user would press, when
// the whole text is a number and the digit keys would key it in (the calculator on, no shift
// or prefix waiting). Otherwise nothing changes at all. Returns whether it keyed it in.
bool pasteNumber(Calculator& calc, std::string_view utf8);

}  // namespace zantor
