#include "display/held_halves.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "display/round_decimals.h"

namespace zantor {
namespace {

constexpr int kHeldDigits = 15;

// One unit of the fifteenth significant digit of a number in [10^j, 10^(j+1)), at [j + 1]: a
// half at up to fourteen places after the first digit lies in [10^-1, 10^14).
constexpr double kFifteenthDigit[] = {1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
                                      1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1};

// x's fifteen significant digits, the exponent of the first and the sign.
struct HeldDigits {
    char digits[kHeldDigits] = {};
    int exponent = 0;
    bool negative = false;
};

bool readHeldDigits(double x, HeldDigits& held) {
    // "-d.dddddddddddddde-XX"
    char text[40];
    if (formatExponent(x, kHeldDigits - 1, text, sizeof text) == 0) return false;
    const char* p = text;
    held.negative = *p == '-';
    if (held.negative) ++p;
    int count = 0;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kHeldDigits) held.digits[count++] = *p;
    }
    if (count != kHeldDigits || *p != 'e') return false;
    ++p;
    const bool exponentNegative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int exponent = 0;
    for (; *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
    held.exponent = exponentNegative ? -exponent : exponent;
    return true;
}

// Whether the digits end on a 5 at `cut` (counted from the first) and zeros after it; if so,
// `away` is the kept digits plus one in their last place: 4.145 at two places is 414 + 1 =
// 415, times 10^-2.
bool roundAwayAt(const HeldDigits& held, int cut, double& away) {
    if (cut < 0 || cut >= kHeldDigits || held.digits[cut] != '5') return false;
    for (int i = cut + 1; i < kHeldDigits; ++i) {
        if (held.digits[i] != '0') return false;
    }
    std::uint64_t kept = 0;
    for (int i = 0; i < cut; ++i)
        kept = kept * 10 + static_cast<std::uint64_t>(held.digits[i] - '0');
    const std::uint64_t up = kept + 1;
    const int power = held.exponent - cut + 1;
    // The kept digits and an exact power of ten are exact doubles, so one multiplication or
    // division rounds their product once, to the double nearest it: the one its text reads as.
    double magnitude = 0;
    if (power >= 0 && power < kExactPowerOfTenCount) {
        magnitude = static_cast<double>(up) * kExactPowersOfTen[power];
    } else if (power < 0 && -power < kExactPowerOfTenCount) {
        magnitude = static_cast<double>(up) / kExactPowersOfTen[-power];
    } else {
        // "<up>e<power>"
        char text[40];
        char* p = std::to_chars(text, text + 20, up).ptr;
        *p++ = 'e';
        p = std::to_chars(p, text + sizeof text, power).ptr;
        magnitude = parseNumberPrefix(text, static_cast<size_t>(p - text));
    }
    away = held.negative ? -magnitude : magnitude;
    return true;
}

// False only when |x| × 10^decimals lies too far from a whole number and a half for x's
// fifteen digits to end there. Those digits are |x| rounded by at most half a unit of the
// fifteenth; the product rounds by less than a ninth of one more, inside the unit allowed.
bool mayBeFixedHalf(double x, int decimals) {
    if (decimals < 0) return false;
    if (decimals >= kExactPowerOfTenCount) return true;
    const double scaled = std::fabs(x) * kExactPowersOfTen[decimals];
    if (!(scaled >= 0.1 && scaled < 1e14)) return false;
    const double distance = std::fabs(scaled - std::floor(scaled) - 0.5);
    // The unit is at most scaled × 10^-14: most numbers stop here.
    if (distance > scaled * 1e-14) return false;
    // scaled lies in [10^(decade - 1), 10^decade).
    int decade = 0;
    while (scaled >= kExactPowersOfTen[decade]) ++decade;
    return distance <= kFifteenthDigit[decade];
}

// Fifteen digits that end on a half at `cut` <= 12 end in zeros before the thirteenth, so x
// rounded to thirteen digits is exactly them (x lies within half a unit of the fifteenth).
bool mayBeHalfOfThirteen(const SignificantDigits& thirteen, int cut) {
    if (cut < 0) return false;
    if (cut > 12) return true;
    if (thirteen.digits[cut] != '5') return false;
    for (int i = cut + 1; i < 13; ++i) {
        if (thirteen.digits[i] != '0') return false;
    }
    return true;
}

}  // namespace

bool roundHeldHalfFixed(double x, int decimals, double& away) {
    if (!mayBeFixedHalf(x, decimals)) return false;
    HeldDigits held;
    if (!readHeldDigits(x, held)) return false;
    return roundAwayAt(held, held.exponent + decimals + 1, away);
}

bool roundHeldHalfScientific(double x, const SignificantDigits& thirteen, int decimals,
                             double& away) {
    if (!std::isfinite(x) || x == 0 || decimals < 0) return false;
    if (!mayBeHalfOfThirteen(thirteen, decimals + 1)) return false;
    HeldDigits held;
    if (!readHeldDigits(x, held)) return false;
    return roundAwayAt(held, decimals + 1, away);
}

}  // namespace zantor
