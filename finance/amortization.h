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
// when P/YR is not a usable number of periods, or when the range would take more than some
// a million periods worked one by one (long ranges whose interest stays the same are
// added a stretch at a time and do not count against that).
bool amortize(const FinanceRegisters& regs, bool beginMode, int digits, AmortRange range,
              AmortTotals& totals);

}  // namespace zantor
