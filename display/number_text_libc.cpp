#include "display/number_text_libc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zantor::libc_text {
namespace {

size_t finish(int written, char* out, size_t capacity) {
    if (written < 0 || static_cast<size_t>(written) >= capacity) {
        if (capacity > 0) out[0] = '\0';
        return 0;
    }
    return static_cast<size_t>(written);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    if (capacity == 0) return 0;
    return finish(std::snprintf(out, capacity, "%.*f", decimals, x), out, capacity);
}

size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    if (capacity == 0) return 0;
    return finish(std::snprintf(out, capacity, "%.*e", decimals, x), out, capacity);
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
    std::snprintf(text, sizeof text, "%.12e", std::fabs(x));
    int count = 0;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (isDigit(*p) && count < 13) result.digits[count++] = *p;
    }
    result.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    return result;
}

double parseNumberPrefix(const char* text, size_t length) {
    // strtod would read past `length` and take hexadecimal, "inf" and "nan": copy exactly the
    // longest decimal prefix first.
    size_t i = 0;
    if (i < length && (text[i] == '-' || text[i] == '+')) ++i;
    size_t mantissaDigits = 0;
    while (i < length && isDigit(text[i])) ++i, ++mantissaDigits;
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && isDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0.0;
    size_t end = i;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < length && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < length && isDigit(text[j])) {
            while (j < length && isDigit(text[j])) ++j;
            end = j;
        }
    }
    // The display's texts are short and copied on the stack; only a longer one, which the
    // display never makes, takes the heap.
    char copy[128];
    std::string longCopy;
    char* terminated = copy;
    if (end < sizeof copy) {
        std::memcpy(copy, text, end);
        copy[end] = '\0';
    } else {
        longCopy.assign(text, end);
        terminated = longCopy.data();
    }
    // strtod gives ±HUGE_VAL past the range and ±0 (or a subnormal) below it, as wanted.
    return std::strtod(terminated, nullptr);
}

#ifdef ZANTOR_NUMBER_TEXT_LIBC
}  // namespace zantor::libc_text

// This build's number texts are these.
namespace zantor {

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    return libc_text::formatFixed(x, decimals, out, capacity);
}
size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    return libc_text::formatExponent(x, decimals, out, capacity);
}
SignificantDigits significantDigits(double x) {
    return libc_text::significantDigits(x);
}
double parseNumberPrefix(const char* text, size_t length) {
    return libc_text::parseNumberPrefix(text, length);
}

}  // namespace zantor
#else
}  // namespace zantor::libc_text
#endif
