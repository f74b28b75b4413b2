#include "display/number_text_exact.h"

#include <cmath>

#include "display/exact_decimal.h"

namespace zantor::exact_text {

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    return exact_decimal::formatFixed(x, decimals, out, capacity);
}

size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    return exact_decimal::formatExponent(x, decimals, out, capacity);
}

SignificantDigits significantDigits(double x) {
    SignificantDigits result;
    result.negative = std::signbit(x);
    if (x == 0.0 || !std::isfinite(x)) {
        for (int i = 0; i < 13; ++i) result.digits[i] = '0';
        return result;
    }
    // "d.dddddddddddde±XX": the leading digit, twelve more, then the exponent of d.ddd.
    char text[32];
    const size_t length = exact_decimal::formatExponent(std::fabs(x), 12, text, sizeof text);
    result.digits[0] = text[0];
    for (int i = 1; i < 13; ++i) result.digits[i] = text[i + 1];
    int exponent = 0;
    for (size_t i = 16; i < length; ++i) exponent = exponent * 10 + (text[i] - '0');
    result.exponent = (text[15] == '-' ? -exponent : exponent) + 1;
    return result;
}

double parseNumberPrefix(const char* text, size_t length) {
    double x = 0;
    exact_decimal::parse(text, length, x);
    return x;
}

#ifdef ZANTOR_NUMBER_TEXT_EXACT
}  // namespace zantor::exact_text

// This build's number texts are these.
namespace zantor {

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    return exact_decimal::formatFixed(x, decimals, out, capacity);
}
size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    return exact_decimal::formatExponent(x, decimals, out, capacity);
}
SignificantDigits significantDigits(double x) {
    return exact_text::significantDigits(x);
}
double parseNumberPrefix(const char* text, size_t length) {
    return exact_text::parseNumberPrefix(text, length);
}

}  // namespace zantor
#else
}  // namespace zantor::exact_text
#endif
