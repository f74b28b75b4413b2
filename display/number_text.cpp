/*
 * Turns doubles into decimal text and back, through std::to_chars and std::from_chars. The two
 * formatters write into the caller's buffer and share one ending step, which terminates the text
 * or empties it. significantDigits picks a number apart from its scientific text, while
 * parseNumberPrefix scans for the number's end before converting. No state is kept between calls.
 */
#include "display/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zantor {
namespace {

// to_chars writes no terminating zero and leaves the buffer unspecified when it fails, so both are
// settled here. Callers hold back one byte of capacity for the zero.
size_t finish(std::to_chars_result result, char* out, size_t capacity) {
    if (result.ec != std::errc() || static_cast<size_t>(result.ptr - out) >= capacity) {
        if (capacity > 0) out[0] = '\0';
        return 0;
    }
    *result.ptr = '\0';
    return static_cast<size_t>(result.ptr - out);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    if (capacity == 0) return 0;
    return finish(std::to_chars(out, out + capacity - 1, x, std::chars_format::fixed, decimals),
                  out, capacity);
}

size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    if (capacity == 0) return 0;
    return finish(
        std::to_chars(out, out + capacity - 1, x, std::chars_format::scientific, decimals), out,
        capacity);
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
    // The sign is kept apart, so the longest text, such as 1.234567890123e-308, has 19 characters
    // and always fits.
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 12);
    int count = 0;
    const char* p = text;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (isDigit(*p) && count < 13) result.digits[count++] = *p;
    }
    int exponent = 0;
    // from_chars refuses a leading plus, so "e+05" is read from the 0 but "e-02" from its minus.
    std::from_chars(p + (p < written.ptr && p[1] == '+' ? 2 : 1), written.ptr, exponent);
    // The point moves before the first digit: 0.05 is written 5.000000000000e-02 and gives -1.
    result.exponent = exponent + 1;
    return result;
}

double parseNumberPrefix(const char* text, size_t length) {
    // Find the longest valid prefix first; from_chars then converts exactly that.
    size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t mantissaStart = i;
    size_t mantissaDigits = 0;
    while (i < length && isDigit(text[i])) ++i, ++mantissaDigits;
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && isDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0.0;
    size_t end = i;
    bool exponentNegative = false;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < length && (text[j] == '-' || text[j] == '+')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        // Without a digit here, end stays behind the mantissa, so "1.5E-" reads as 1.5.
        if (j < length && isDigit(text[j])) {
            while (j < length && isDigit(text[j])) ++j;
            end = j;
        }
    }
    // from_chars takes no '+' anywhere it would be a leading sign, so convert the unsigned
    // part and apply the sign ourselves.
    double magnitude = 0.0;
    const auto parsed =
        std::from_chars(text + mantissaStart, text + end, magnitude, std::chars_format::general);
    // from_chars leaves magnitude untouched here, so the exponent's sign tells the cases apart:
    // 1e400 gives infinity, 1e-400 gives 0.
    if (parsed.ec == std::errc::result_out_of_range) {
        magnitude = exponentNegative ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (parsed.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace zantor
