#pragma once
// The uneven cash-flow series CF0 … CF14 with their repeat counts: its net present value at
// the I/YR rate, and the internal rate of return at which that value is zero.
#include <array>
#include <cstdint>

#include "finance/registers.h"

namespace zantor {

using CashFlows = std::array<double, kCashFlowCount>;
using FlowCounts = std::array<int32_t, kCashFlowCount>;

// CF0 plus every later flow discounted by (1 + i)^t, t counting 1, 2, 3 … across all the
// repeats of all fourteen registers. A count of 0 or less gives no term and uses no period.
// Each register's repeats are summed in closed form, so any count costs the same.
double netPresentValue(const CashFlows& flows, const FlowCounts& counts, double periodicRate);

// NPV at I/YR and P/YR, also written into PV. P/YR not above 0, or an NPV that is not a number
// (from infinite registers), gives 0 and sets *failed (when given); PV is then left alone.
double computeNPV(const CashFlows& flows, const FlowCounts& counts, FinanceRegisters& regs,
                  bool* failed = nullptr);

struct IrrResult {
    bool solved = false;
    double rate = 0;  // percent per year; meaningful only when solved
    int steps = 0;    // refinement steps taken
};

// Solves the rate, percent per year, at which the NPV is zero, starting from the last
// result (irrRate) and accepting an NPV within 10^-(digits + 1). An iteration that stalls
// while its end points still enclose a rate halves its way to it; a start at or below −100 %
// a period that gives no answer is replaced by 0. Where the iteration finds no rate, every
// rate above −100 % a period is searched, and of several the one nearest to 0 % is taken.
// Flows of one sign have no rate. When solved, irrRate and I/YR hold the rate and PV the NPV
// at it; otherwise irrRate, I/YR and PV keep the values they had before the call.
IrrResult computeIRR(const CashFlows& flows, const FlowCounts& counts, FinanceRegisters& regs,
                     int digits);

}  // namespace zantor
