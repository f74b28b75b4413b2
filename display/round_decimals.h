#pragma once
#include <cmath>

namespace zantor {

// Rounding to a fixed number of decimals, halves away from zero, with the power of ten worked
// out once: an amortization schedule rounds billions of interest amounts, and the power costs
// ten times the rest of a period.
class DecimalRounding {
  public:
    explicit DecimalRounding(int decimals) : scale_(std::pow(10.0, decimals)) {}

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
