#pragma once
// The one rule by which every financial register key (N to FV, xP/YR, P/YR, NOM%, EFF%, MU,
// CST, PRC, MAR) stores the shown number into its register, recalls the register, or computes
// it from the others: chosen by the prefix, the pending operation and whether a number is
// being keyed. Its recall is the one RCL with a digit and the recall of the statistics sums
// use too.
#include "engine/calculator.h"
#include "finance/tvm.h"

namespace zantor::register_key {

enum class Branch { kRecall, kStore, kCompute };

// The cash-flow and DISP prefixes mean nothing to these keys: they act as with no prefix.
bool noPrefix(const Calculator& calc);
Branch branchOf(const Calculator& calc);

// The recall marker: the value now shown is one the next register key stores, not solves.
void markShownValue(Calculator& calc);

// A register's value recalled: shown, the prefix completed, and marked as the value the next
// register key stores, unless an operation waits for it.
void recall(Calculator& calc, double value);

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

// A solver's answer; a failure raises the key's error and gives the answer's value.
double answerOf(Calculator& calc, const SolveResult& r, ErrorCode failure);

// A register key's press: the value it works with, kept in the key's register (and in `shared`,
// the register that holds the same rate under another key, where there is one) and shown.
template <class Compute>
void pressRegisterKey(Calculator& calc, double FinanceRegisters::*reg, Compute compute,
                      bool marksComputed, double FinanceRegisters::*shared = nullptr) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(calc, f.*reg, compute, marksComputed);
    f.*reg = v;
    if (shared != nullptr) f.*shared = v;
    finish(calc, v);
}

}  // namespace zantor::register_key
