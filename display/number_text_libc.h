#pragma once
// The number texts of number_text.h made with the C library (snprintf, strtod) instead of
// std::to_chars / std::from_chars, for toolchains whose C++ library lacks the floating-point
// conversions (the WebAssembly build). Only correct where the C locale is never changed, as in
// a browser. Always compiled, so the native tests can hold it against the to_chars path.
#include <cstddef>

#include "display/number_text.h"

namespace zantor::libc_text {

size_t formatFixed(double x, int decimals, char* out, size_t capacity);
size_t formatExponent(double x, int decimals, char* out, size_t capacity);
SignificantDigits significantDigits(double x);
double parseNumberPrefix(const char* text, size_t length);

}  // namespace zantor::libc_text
