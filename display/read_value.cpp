#include <cstring>

#include "display/display.h"
#include "display/number_text.h"

namespace zantor {

double Display::readValue(bool force) {
    if (!entering && !force) return value;
    // The counting ends, but the cells stay and are parsed again until a value is shown.
    entryLength = 0;
    pointPosition = 0;
    exponentPosition = 0;
    exponentNegative = false;

    if (integerPartCut) {
        // The cells lost the last integer digit; the rounded text still has it. The sign is
        // the sign cell's, which +/- may have changed.
        const char* digitsText = text[0] == '-' ? text + 1 : text;
        const double magnitude = parseNumberPrefix(digitsText, std::strlen(digitsText));
        value = cells[0] == glyph::kMinus ? -magnitude : magnitude;
        return value;
    }

    char number[2 * kCellCount + 1];
    size_t length = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode g = cells[i];
        if (g >= 0 && g <= 9) {
            number[length++] = static_cast<char>('0' + g);
        } else if (g == glyph::kMinus) {
            number[length++] = '-';
        } else if (g == glyph::kE) {
            number[length++] = 'E';
        }
        if (marks[i] == decimalMark) number[length++] = '.';
    }
    // A half-keyed exponent ("1.5E", "1.5E-") is not part of the number read.
    value = parseNumberPrefix(number, length);
    return value;
}

}  // namespace zantor
