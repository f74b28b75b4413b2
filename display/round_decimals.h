#pragma once
#include <cmath>

namespace zantor {

// The whole powers of ten a double holds exactly, 10^0 to 10^22.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kExactPowerOfTenCount = sizeof kExactPowersOfTen / sizeof kExactPowersOfTen[0];

// 10^n, the exact ones from the table: the same numbers pow gives, at a fraction of its cost
// (showing a number rounds it once).
inline double powerOfTen(int n) {
    return n >= 0 && n < kExactPowerOfTenCount ? kExactPowersOfTen[n] : std::pow(10.0, n);
}

// Rounding to a fixed number of decimals, halves away from zero, with the power of ten worked
// out once: an amortization schedule rounds billions of interest amounts, and the power costs
// ten times the rest of a period.
class DecimalRounding {
  public:
    explicit DecimalRounding(int decimals) : scale_(powerOfTen(decimals)) {}

    double operator()(double x) const {
        const double scaled = scale_ * x;
        // From 2^52 on every double is a whole number, so there is nothing to round, and
        // adding 0.5 would itself round and lose the last digit (123456789012 at 8 decimals).
        if (!(std::fabs(scaled) < 4503599627370496.0)) return x;
        if (x >= 0) return std::floor(scaled + 0.5) / scale_;
        return -std::floor(0.5 - scaled) / scale_;
    }

  private:
    double scale_;
};

// x rounded to n decimals, halves away from zero.
double roundDecimals(double x, int n);

}  // namespace zantor
