#pragma once
// Locale-free number texts. The window toolkit may switch the C locale to one whose decimal
// point is a comma, and C runtimes round printf differently, so the display builds and reads
// its texts with std::to_chars / std::from_chars, or where the C++ library has no such
// conversions for doubles, works them out itself (number_text_exact.h). The texts are exactly
// what the C locale's printf gives.
#include <cstddef>

namespace zantor {

// Writes x as "%.<decimals>f" would, zero-terminated. Returns the length, or 0 (with an empty
// text) when it does not fit in `capacity` bytes.
size_t formatFixed(double x, int decimals, char* out, size_t capacity);

// Writes x as "%.<decimals>e" would ("1.23e+15", "9.90e-12"), zero-terminated.
size_t formatExponent(double x, int decimals, char* out, size_t capacity);

// |x| rounded to 13 significant digits as 0.d1d2...d13 × 10^exponent with d1 ≠ 0; for zero,
// thirteen zeros and exponent 0. x must be finite.
struct SignificantDigits {
    char digits[14] = {};  // thirteen digits and a terminating zero
    int exponent = 0;
    bool negative = false;
};
SignificantDigits significantDigits(double x);

// The number at the start of `text`, read the way strtod reads it in the C locale: the longest
// prefix of the form [-+]digits[.digits][(e|E)[-+]digits]; 0 when there is none; ±infinity past
// the double range and ±0 below it.
double parseNumberPrefix(const char* text, size_t length);

}  // namespace zantor
