/*
 * Checks a calculator's state field by field and calls breach at the first value out of range.
 * checkInvariants takes the level, cash-flow index, periods per year and display in turn, then
 * hands over to checkNumbers for the registers. The calculator is only read, and later checks rely
 * on earlier ones having aborted.
 */
#include "fuzz/machine_invariants.h"

#include <cmath>

#include "fuzz/fuzz_support.h"

namespace zantor {
namespace {

using fuzz::breach;

void notNaN(double x, const char* what) {
    // Infinity passes here; only NaN is refused.
    if (std::isnan(x)) breach(what);
}

// Every register holds a number: a result that is not one is an error, never a value kept.
void checkNumbers(const Calculator& calc) {
    for (double x : calc.storage) notNaN(x, "storage register not a number");
    for (double x : calc.pendingOperand) notNaN(x, "waiting operand not a number");
    for (double x : calc.cashFlows) notNaN(x, "cash flow not a number");
    const FinanceRegisters& f = calc.finance;
    for (double x : {f.muRate, f.cost, f.price, f.marRate, f.tvmN, f.tvmRate, f.tvmPV, f.tvmPMT,
                     f.tvmFV, f.irrRate, f.tvmYears, f.nomRate, f.effRate}) {
        notNaN(x, "finance register not a number");
    }
    const StatRegisters& s = calc.stats;
    for (double x : {s.statN, s.sumX, s.sumY, s.sumX2, s.sumY2, s.sumXY, s.devXX, s.devYY}) {
        notNaN(x, "statistics register not a number");
    }
    for (double x :
         {calc.memory, calc.amortPrincipal, calc.amortInterest, calc.amortBalance, calc.secondValue,
          calc.constantOperand, calc.percentValue, calc.display->value}) {
        notNaN(x, "register not a number");
    }
}

}  // namespace

void checkInvariants(const Calculator& calc) {
    if (calc.level < 0 || calc.level > 4) breach("level outside 0..4");
    // Slots above the current level must be empty: at level 2, entries from 3 up hold kNone.
    for (int i = calc.level + 1; i < kLevelCount; ++i) {
        if (calc.pendingOp[i] != PendingOp::kNone)
            breach("pending operation above the current level");
    }
    if (calc.flowIndex < 0 || calc.flowIndex > kCashFlowCount) breach("flowIndex outside 0..15");
    const double p = calc.finance.periodsPerYear;
    // Infinity equals its own floor and is not below 1, so isfinite has to reject it; 12 passes,
    // 12.5 does not.
    if (!std::isfinite(p) || p < 1 || p != std::floor(p)) breach("periodsPerYear not whole >= 1");
    const Display* d = calc.display.get();
    if (d == nullptr) breach("no display");
    int decimalCells = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (d->cells[i] < 0 || d->cells[i] >= glyph::kCount) breach("cell outside 0..33");
        if (d->marks[i] < 0 || d->marks[i] > 2) breach("mark outside 0..2");
        if (d->marks[i] == d->decimalMark) ++decimalCells;
    }
    if (d->decimalMark == d->groupMark) breach("decimal and group marks equal");
    if ((d->decimalMark != 1 && d->decimalMark != 2) || (d->groupMark != 1 && d->groupMark != 2)) {
        breach("marks not 1 or 2");
    }
    // Judged after the marks are known to be 1 or 2: a decimalMark of 0 would have counted every
    // cell whose mark is 0.
    if (decimalCells > 1) breach("more than one decimal mark");
    if (!d->entering && (d->entryLength != 0 || d->pointPosition != 0 || d->exponentPosition != 0 ||
                         d->exponentNegative)) {
        breach("entry counters set while no entry is in progress");
    }
    if (d->digits < 0 || d->digits > 9) breach("digits outside 0..9");
    // Has to follow the null check on the display, because it reads display->value.
    checkNumbers(calc);
}

}  // namespace zantor
