#pragma once
// The number texts of number_text.h worked out digit by digit (exact_decimal.h) instead of with
// std::to_chars / std::from_chars, for C++ libraries without the floating-point conversions
// (the WebAssembly build's). The C locale plays no part in them either. Always compiled, so the
// native tests can hold it against the to_chars path and the C library.
#include <cstddef>

#include "display/number_text.h"

namespace zantor::exact_text {

size_t formatFixed(double x, int decimals, char* out, size_t capacity);
size_t formatExponent(double x, int decimals, char* out, size_t capacity);
SignificantDigits significantDigits(double x);
double parseNumberPrefix(const char* text, size_t length);

}  // namespace zantor::exact_text
