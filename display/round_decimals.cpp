#include "display/round_decimals.h"

#include <cmath>

namespace zantor {

double roundDecimals(double x, int n) {
    const double p = std::pow(10.0, n);
    const double scaled = p * x;
    // From 2^52 on every double is a whole number, so there is nothing to round, and adding
    // 0.5 would itself round and lose the last digit (123456789012 at 8 decimals).
    if (!(std::fabs(scaled) < 4503599627370496.0)) return x;
    if (x >= 0) return std::floor(scaled + 0.5) / p;
    return -std::floor(0.5 - scaled) / p;
}

}  // namespace zantor
