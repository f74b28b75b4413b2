#include <algorithm>
#include <cmath>

#include "display/display.h"
#include "display/held_halves.h"
#include "display/number_text.h"

namespace zantor {
namespace {

constexpr double kOverflowSubstitute = 1.0e300;
constexpr int32_t kMaxDigits = 9;
// Every decimal of fifteen significant digits reads back from its double unchanged; the
// digits the binary expansion gives past them are noise (7718910659.9 is held as
// 7718910659.8999996...), and the twelve-cell cut must never show one.
constexpr int kHeldDigits = 15;

// How many decimals showValue prints and in which form.
struct Layout {
    bool scientific = false;
    int decimals = 0;
};

// `exponent` is that of x's significant digits (0 for zero).
Layout chooseLayout(double x, int exponent, int32_t digits) {
    const double magnitude = std::fabs(x);
    int d = exponent;
    // For a number below 1, -d becomes the place of its first significant digit after the
    // point (0.5 gives 1, 0.05 gives 2, zero gives 1).
    if (d <= 0 && magnitude < 1.0) --d;
    Layout layout;
    if (d > 12 || (-d >= 12 && magnitude < 1.0)) {
        layout.scientific = true;
        layout.decimals = std::min<int>(digits, magnitude >= 1.0 ? 7 : 6);
    } else {
        // A small number shows at least its first significant digit.
        layout.decimals = (d > 0 || -d < digits) ? digits : -d;
    }
    return layout;
}

// How many digits |x| has before the point; 0 below 1.
int integerDigits(double x) {
    const double magnitude = std::fabs(x);
    int count = 0;
    for (double power = 1.0; count < kHeldDigits && magnitude >= power; power *= 10.0) ++count;
    return count;
}

// x rounded to `decimals` places as "%.*f" writes it, but rounded at no more places than the
// double holds and padded with zeros up to `decimals`.
void writeFixed(double x, int decimals, char* out, size_t capacity) {
    const int held = std::min(decimals, kHeldDigits - integerDigits(x));
    double rounded = roundDecimals(x, held);
    roundHeldHalfFixed(x, held, rounded);
    size_t length = formatFixed(rounded, held, out, capacity);
    if (length == 0 || held == decimals) return;
    if (length + 2 + static_cast<size_t>(decimals - held) > capacity) {
        out[0] = '\0';
        return;
    }
    if (held == 0) out[length++] = '.';
    for (int i = held; i < decimals; ++i) out[length++] = '0';
    out[length] = '\0';
}

void endEntry(Display& d) {
    d.entryLength = 0;
    d.pointPosition = 0;
    d.exponentPosition = 0;
    d.exponentNegative = false;
    d.entering = false;
}

}  // namespace

void Display::showValue(double x) {
    if (std::isinf(x)) {
        value = x > 0 ? kOverflowSubstitute : -kOverflowSubstitute;
        // The entry ends here too: were it left open, the next readValue would parse the
        // overflow text's cells instead of returning the substitute.
        endEntry(*this);
        showText(" OFLO", DisplayMessage::kOverflow);
        return;
    }
    // A NaN (y^x of a negative base with a fractional exponent) is a domain error: it is
    // shown and kept as 0, so the keys after it work on a number.
    if (std::isnan(x)) {
        error = ErrorCode::kFunc;
        x = 0.0;
    }
    value = x;

    const SignificantDigits thirteen = significantDigits(x);
    const Layout layout = chooseLayout(x, thirteen.exponent, std::clamp(digits, 0, kMaxDigits));
    if (layout.scientific) {
        double rounded = x;
        roundHeldHalfScientific(x, thirteen, layout.decimals, rounded);
        formatExponent(rounded, layout.decimals, text, sizeof text);
    } else {
        writeFixed(x, layout.decimals, text, sizeof text);
    }

    cells.fill(glyph::kBlank);
    marks.fill(kMarkNone);
    // Characters that fall beyond cell 12 are not stored but still count, so a long fixed
    // text is cut off, not rounded.
    int position = 0;
    int pointAt = -1;
    int exponentAt = -1;
    bool exponentDigitPlaced = false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (c == '-') {
            if (position == 0) {
                cells[0] = glyph::kMinus;
            } else {
                setCell(++position, glyph::kMinus);
            }
        } else if (c == '.') {
            if (pointAt < 0) {
                pointAt = position;
                setMark(position, decimalMark);
            }
        } else if (c >= '0' && c <= '9') {
            // The exponent shows without leading zeros.
            if (c == '0' && exponentAt >= 0 && !exponentDigitPlaced) continue;
            if (exponentAt >= 0) exponentDigitPlaced = true;
            setCell(++position, c - '0');
        } else if (c == 'e' || c == 'E') {
            if (exponentAt < 0) {
                exponentAt = position;
                setCell(++position, glyph::kE);
            }
        }
        // The exponent's plus sign shows nothing.
    }

    // Only the integer part is grouped, counted leftwards from the point or the E.
    int integerEnd = position;
    if (pointAt >= 0 && pointAt < integerEnd) integerEnd = pointAt;
    if (exponentAt >= 0 && exponentAt < integerEnd) integerEnd = exponentAt;
    for (int i = integerEnd - 3; i > 0; i -= 3) setMark(i, groupMark);
    integerPartCut = integerEnd >= kCellCount;

    endEntry(*this);
    messageShown = false;
    textShown = false;
    message = DisplayMessage::kNone;
}

void Display::setDigits(int n) {
    digits = std::clamp(n, 0, kMaxDigits);
    showValue(readValue(false));
}

void Display::showAll() {
    // Only a finite value has digits; the others take their usual picture.
    if (!std::isfinite(value)) {
        showValue(value);
        return;
    }
    const SignificantDigits significant = significantDigits(value);
    char shown[16];
    // A negative zero shows no sign, as showValue shows it.
    shown[0] = value < 0 ? '-' : ' ';
    for (int i = 0; i < 13; ++i) shown[i + 1] = significant.digits[i];
    shown[14] = '\0';
    showText(shown, DisplayMessage::kAllDigits);
}

}  // namespace zantor
