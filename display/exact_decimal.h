#pragma once
// Decimal texts of doubles worked out exactly, to the digit the C library's printf and strtod
// give in the C locale, with nothing wider than a double. A double is m·2^e, whose decimal
// expansion is finite: its digits are kept one a byte and multiplied or halved by powers of two
// until they are the ones wanted, then rounded once (ties to even). For the C++ libraries
// without floating-point std::to_chars / std::from_chars (the WebAssembly build's), whose C
// library would bring printf, strtod and their 128-bit soft float along.
#include <cstddef>

namespace zantor::exact_decimal {

// As "%.<decimals>f", "%.<decimals>e" and "%.<precision>g" write x, zero-terminated; a
// negative count means six, as in printf. Returns the length, or 0 (with an empty text) when
// the text needs more than capacity - 1 characters.
size_t formatFixed(double x, int decimals, char* out, size_t capacity);
size_t formatExponent(double x, int decimals, char* out, size_t capacity);
size_t formatGeneral(double x, int precision, char* out, size_t capacity);

// Reads the longest prefix of text[0, length) of the form [-+]digits[.digits][(e|E)[-+]digits]
// (a digit at least in the mantissa) into x as strtod would: the double nearest it, ties to
// even, ±infinity past the range and ±0 below it. Returns the prefix's length, or 0 with x = 0
// when there is none.
size_t parse(const char* text, size_t length, double& x);

}  // namespace zantor::exact_decimal
