#pragma once
// The one rule by which every financial register key (N to FV, xP/YR, P/YR, NOM%, EFF%, MU,
// CST, PRC, MAR) stores the shown number into its register, recalls the register, or computes
// it from the others: chosen by the prefix, the pending operation and whether a number is
// being keyed.
#include "engine/calculator.h"

namespace zantor::register_key {

enum class Branch { kRecall, kStore, kCompute };

// The cash-flow and DISP prefixes mean nothing to these keys: they act as with no prefix.
bool noPrefix(const Calculator& calc);
Branch branchOf(const Calculator& calc);

// The recall marker: the value now shown is one the next register key stores, not solves.
void markShownValue(Calculator& calc);

// Shows the key's value and completes the prefix.
void finish(Calculator& calc, double shown);

// The value the key works with. `compute` gives the computed value; keys whose result is a
// rate or PV then mark it, so that a following TVM key stores it instead of solving.
template <class Compute>
double obtain(Calculator& calc, double recalled, Compute compute, bool marksComputed) {
    switch (branchOf(calc)) {
        case Branch::kRecall:
            if (calc.pendingOp[calc.level] == PendingOp::kNone) markShownValue(calc);
            return recalled;
        case Branch::kStore:
            return calc.evaluate(true);
        case Branch::kCompute:
            break;
    }
    const double v = compute();
    if (marksComputed) markShownValue(calc);
    return v;
}

}  // namespace zantor::register_key
