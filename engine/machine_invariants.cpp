/*
 * Checks a machine without changing it and reports the first broken rule as a line of text, or an
 * empty string when none is broken. The level, waiting operations, cash-flow index, periods per
 * year and statistics sums are tested first, then the display, then the registers. The display
 * must be known to exist before the two helpers run, since both dereference it. The helpers return
 * nullptr for no fault.
 */
#include "engine/machine_invariants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "finance/statistics.h"

namespace zantor {
namespace {

bool anyNaN(std::initializer_list<double> xs) {
    return std::any_of(xs.begin(), xs.end(), [](double x) { return std::isnan(x); });
}

// Takes the register arrays; a braced list cannot deduce Array, so those calls go to the overload
// above.
template <class Array>
bool anyNaN(const Array& xs) {
    return std::any_of(xs.begin(), xs.end(), [](double x) { return std::isnan(x); });
}

// A result that is not a number is an error, never a value kept. (The statistics sums are
// all finite, as their own check says.)
const char* numberFault(const Calculator& calc) {
    if (anyNaN(calc.storage)) return "a storage register holds no number";
    if (anyNaN(calc.pendingOperand)) return "a waiting operand is no number";
    if (anyNaN(calc.cashFlows)) return "a cash flow register holds no number";
    const FinanceRegisters& f = calc.finance;
    // P/YR is absent here because machineFault has already refused a NaN in it. Infinities pass:
    // only NaN counts as no number.
    if (anyNaN({f.muRate, f.cost, f.price, f.marRate, f.tvmN, f.tvmRate, f.tvmPV, f.tvmPMT, f.tvmFV,
                f.irrRate, f.tvmYears, f.nomRate, f.effRate})) {
        return "a financial register holds no number";
    }
    if (anyNaN({calc.memory, calc.amortPrincipal, calc.amortInterest, calc.amortBalance,
                calc.secondValue, calc.constantOperand, calc.percentValue, calc.display->value})) {
        return "a register holds no number";
    }
    return nullptr;
}

const char* displayFault(const Display& d) {
    for (int i = 0; i < kCellCount; ++i) {
        if (d.cells[i] < 0 || d.cells[i] >= glyph::kCount) return "a display cell is no glyph";
        if (d.marks[i] < kMarkNone || d.marks[i] > kMarkComma) return "a display mark is no mark";
    }
    const auto isMark = [](SeparatorMark m) { return m == kMarkPoint || m == kMarkComma; };
    if (!isMark(d.decimalMark) || !isMark(d.groupMark) || d.decimalMark == d.groupMark) {
        return "the decimal and group marks are not one point and one comma";
    }
    // Group marks may repeat, the decimal mark may not: 1,234,567.00 has two commas and one point.
    if (std::count(d.marks.begin(), d.marks.end(), d.decimalMark) > 1) {
        return "display.cells shows more than one decimal mark";
    }
    if (d.digits < 0 || d.digits > 9) return "DISP is outside 0 to 9";
    if (!d.entering && (d.entryLength != 0 || d.pointPosition != 0 || d.exponentPosition != 0 ||
                        d.exponentNegative)) {
        return "the display's entry fields are set with no entry in progress";
    }
    // A position equal to the length is allowed: with 3 entered, 3 passes and 4 fails.
    if (d.pointPosition > d.entryLength || d.exponentPosition > d.entryLength) {
        return "a point or exponent lies beyond the entry's end";
    }
    if (d.exponentNegative && d.exponentPosition == 0) {
        return "a negative exponent with no exponent keyed";
    }
    return nullptr;
}

}  // namespace

std::string machineFault(const Calculator& calc) {
    // Tested first because the loop below indexes from level + 1: a level of -2 would read
    // pendingOp[-1].
    if (calc.level < 0 || calc.level >= kLevelCount) return "the level is outside 0 to 4";
    // The current level may itself hold an operation; at level 2 only levels 3 and 4 must be
    // empty.
    for (int i = calc.level + 1; i < kLevelCount; ++i) {
        if (calc.pendingOp[i] != PendingOp::kNone) {
            std::string fault = "an operation waits at level ";
            fault += std::to_string(i);
            fault += ", above the current level ";
            fault += std::to_string(calc.level);
            return fault;
        }
    }
    // The index may equal the count, so 15 passes and 16 fails.
    if (calc.flowIndex < 0 || calc.flowIndex > kCashFlowCount) {
        return "the cash-flow index is outside 0 to 15";
    }
    // Every solver divides by it, and the P/YR key takes nothing else.
    const double periods = calc.finance.periodsPerYear;
    // The negated comparison also catches NaN, which fails every ordering. Infinity equals its own
    // floor, so it needs its own test; 12.5 fails against its floor of 12.
    if (!(periods >= 1) || std::isinf(periods) || periods != std::floor(periods)) {
        return "periodsPerYear is not a whole number of at least 1";
    }
    // The deviation sums follow from the others; a negative count would make them nonsense.
    if (!statSumsConsistent(calc.stats)) {
        return "the statistics sums are not ones the points could leave (a count below 0 or not "
               "whole, or deviations that do not follow the sums)";
    }
    if (!calc.display) return "the machine has no display";
    if (const char* fault = displayFault(*calc.display)) return fault;
    if (const char* fault = numberFault(calc)) return fault;
    return std::string();
}

}  // namespace zantor
