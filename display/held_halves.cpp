#include "display/held_halves.h"

#include <cmath>
#include <cstdio>

#include "display/number_text.h"

namespace zantor {
namespace {

constexpr int kHeldDigits = 15;

}  // namespace

bool roundHeldHalf(double x, int decimals, bool scientific, double& away) {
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
    const double exponentValue = parseNumberPrefix(p + 1, 6);
    const int exponent = static_cast<int>(exponentValue);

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

}  // namespace zantor
