#pragma once
// Time value of money: the five registers N, I/YR, PV, PMT and FV are linked by
//   PV + k × PMT × (1 − v) ÷ i + FV × v = 0
// with i the periodic rate, v = (1 + i)^−N and k = 1 + i in BEGIN mode, else 1. Each solver
// gives the one register that satisfies it from the other four.
#include "finance/registers.h"

namespace zantor {

// A solver's answer. When ok is false the problem has no answer of this kind (the key
// raises ERROR TVM) and value is the register's current value, so storing it changes nothing.
struct SolveResult {
    double value;
    bool ok;
};

// solveRate's value when no rate solves the problem.
constexpr double kNoRate = -1.0;

// N; on success also sets tvmYears = N ÷ P/YR.
SolveResult solveN(FinanceRegisters& regs, bool beginMode);
SolveResult solvePV(const FinanceRegisters& regs, bool beginMode);
SolveResult solvePMT(const FinanceRegisters& regs, bool beginMode);
SolveResult solveFV(const FinanceRegisters& regs, bool beginMode);

// The left side of the equation for a trial annual rate x given as a fraction (0.06 for 6 %).
// No guards: x = 0 gives 0 ÷ 0.
double tvmResidual(const FinanceRegisters& regs, bool beginMode, double x);

// I/YR in percent per year, or kNoRate when no rate above 0 solves the problem: the search
// goes the way the signs suggest, then the other way, then scans the rates. The tolerance is
// a tenth of the last decimal shown with DISP `digits`. Not ok (current I/YR) when the
// problem gives no start rate: PV and the payments all zero.
SolveResult solveRate(const FinanceRegisters& regs, bool beginMode, int digits);

}  // namespace zantor
