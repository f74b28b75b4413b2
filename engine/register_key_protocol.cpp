/*
 * Decides from the prefix, the waiting operation and the entry whether a register key recalls,
 * stores or computes, then shows the value and clears the prefix. Presses are linked through
 * pendingOp at the current level: a recall marker left there by one press makes branchOf answer
 * store for the next.
 */
#include "engine/register_key_protocol.h"

namespace zantor::register_key {

bool noPrefix(const Calculator& calc) {
    return calc.prefixMode != PrefixMode::kSto && calc.prefixMode != PrefixMode::kRcl;
}

Branch branchOf(const Calculator& calc) {
    if (calc.prefixMode == PrefixMode::kRcl) return Branch::kRecall;
    if (calc.prefixMode == PrefixMode::kSto) return Branch::kStore;
    // A number keyed or an operation waiting (the recall marker too) is stored.
    if (calc.pendingOp[calc.level] != PendingOp::kNone || calc.display->entering) {
        return Branch::kStore;
    }
    return Branch::kCompute;
}

void markShownValue(Calculator& calc) {
    calc.pendingOp[calc.level] = PendingOp::kRecall;
}

double answerOf(Calculator& calc, const SolveResult& r, ErrorCode failure) {
    if (!r.ok) calc.display->error = failure;
    return r.value;
}

void recall(Calculator& calc, double value) {
    finish(calc, value);
    // A waiting operation keeps its slot, since the marker would overwrite the add or multiply
    // that the recalled number is meant for.
    if (calc.pendingOp[calc.level] == PendingOp::kNone) markShownValue(calc);
}

void finish(Calculator& calc, double shown) {
    calc.display->showValue(shown);
    calc.prefixMode = PrefixMode::kNone;
}

}  // namespace zantor::register_key
