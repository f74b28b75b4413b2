#pragma once
// Amortization: the loan of the TVM registers paid period by period, every amount rounded to
// the DISP decimals, summed over a range of periods.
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

// Works the schedule from period 1 with PV, PMT, I/YR and P/YR (N and FV are not used).
// A range whose first period is after its last sums nothing. False, with totals untouched,
// when P/YR is not a usable number of periods.
bool amortize(const FinanceRegisters& regs, bool beginMode, int digits, AmortRange range,
              AmortTotals& totals);

}  // namespace zantor
