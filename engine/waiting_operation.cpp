/*
 * Walks the pending operations from the current level down to 0 and returns the first arithmetic
 * one.
 */
#include "engine/waiting_operation.h"

namespace zantor {

PendingOp waitingOperation(const Calculator& calc) {
    // An out-of-range level, even a negative one, starts the walk at the highest level.
    const int top = calc.level >= 0 && calc.level < kLevelCount ? calc.level : kLevelCount - 1;
    for (int i = top; i >= 0; --i) {
        const PendingOp op = calc.pendingOp[static_cast<size_t>(i)];
        if (op != PendingOp::kNone && op != PendingOp::kRecall) return op;
    }
    return PendingOp::kNone;
}

}  // namespace zantor
