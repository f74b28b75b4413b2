#pragma once
// The halves test written the long way, as the display first had it: every number's fifteen
// digits formatted, read and rounded as texts. The display's quick tests must give exactly
// its answers.
#include <cmath>
#include <cstdio>

#include "display/number_text.h"

namespace zantor::testing {

inline bool referenceHeldHalf(double x, int decimals, bool scientific, double& away) {
    constexpr int kHeldDigits = 15;
    if (!std::isfinite(x) || x == 0 || decimals < 0) return false;
    // "-d.dddddddddddddde-XX": the fifteen digits and the exponent of the first.
    char text[40];
    if (formatExponent(x, kHeldDigits - 1, text, sizeof text) == 0) return false;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[kHeldDigits];
    int count = 0;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kHeldDigits) digits[count++] = *p;
    }
    if (count != kHeldDigits || *p != 'e') return false;
    const int exponent = static_cast<int>(parseNumberPrefix(p + 1, 6));

    // The first digit the rounding drops, counted from the first significant one.
    const int cut = scientific ? decimals + 1 : exponent + decimals + 1;
    if (cut < 0 || cut >= kHeldDigits || digits[cut] != '5') return false;
    for (int i = cut + 1; i < kHeldDigits; ++i) {
        if (digits[i] != '0') return false;
    }

    // The kept digits plus one in their last place, as a text a leading 0 gives room to carry
    // into: 4.145 at two places is 0414 + 1 = 0415, times 10^-2.
    char number[48];
    int length = 0;
    if (negative) number[length++] = '-';
    const int first = length;
    number[length++] = '0';
    for (int i = 0; i < cut; ++i) number[length++] = digits[i];
    int last = length - 1;
    while (last > first && number[last] == '9') number[last--] = '0';
    ++number[last];
    const int written = std::snprintf(number + length, sizeof number - static_cast<size_t>(length),
                                      "e%d", exponent - cut + 1);
    if (written <= 0) return false;
    away = parseNumberPrefix(number, static_cast<size_t>(length + written));
    return true;
}

}  // namespace zantor::testing
