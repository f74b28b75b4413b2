#pragma once
// Amortization: the loan of the TVM registers paid period by period, every amount rounded to
// the DISP decimals, summed over a range of periods.
#include <cmath>
#include <cstdint>

#include "finance/registers.h"

namespace zantor {

struct AmortRange {
    int32_t first;
    int32_t last;
};

struct AmortTotals {
    double principal;  // interest + PMT summed over the range
    double interest;   // interest paid in the range, with the sign of PMT
    double balance;    // after the last period of the range
};

// roundDecimals with its power of ten worked out once. A schedule may round billions of
// interest amounts, and the power costs ten times the rest of a period; every result is the
// same double roundDecimals gives.
class DecimalRounding {
  public:
    explicit DecimalRounding(int digits) : scale_(std::pow(10.0, digits)) {}

    double operator()(double x) const {
        const double scaled = scale_ * x;
        // From 2^52 on every double is whole: nothing is left to round.
        if (!(std::fabs(scaled) < 4503599627370496.0)) return x;
        if (x >= 0) return std::floor(scaled + 0.5) / scale_;
        return -std::floor(0.5 - scaled) / scale_;
    }

  private:
    double scale_;
};

// Works the schedule from period 1 with PV, PMT, I/YR and P/YR (N and FV are not used).
// A range whose first period is after its last sums nothing. False, with totals untouched,
// when P/YR is not a usable number of periods, or when the range would take more than some
// a million periods worked one by one (long ranges whose interest stays the same are
// added a stretch at a time and do not count against that).
bool amortize(const FinanceRegisters& regs, bool beginMode, int digits, AmortRange range,
              AmortTotals& totals);

}  // namespace zantor
