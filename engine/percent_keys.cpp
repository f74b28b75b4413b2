// The two percentage keys: % takes a share of the base an add or subtract waits with, %CHG
// compares the number with the one INPUT saved.
#include "engine/core_keys.h"

namespace zantor::core {

void pressPercent(Calculator& calc) {
    const double v = calc.display->readValue(false);
    calc.percentValue = v;
    const PendingOp waiting = calc.pendingOp[calc.level];
    // A percentage of the base is added or taken off; otherwise it is just a fraction.
    double r = v * 0.01;
    if (waiting == PendingOp::kAdd || waiting == PendingOp::kSubtract) {
        r *= calc.pendingOperand[calc.level];
    }
    calc.display->showValue(r);
    calc.percentPending = true;
}

void pressPercentChange(Calculator& calc) {
    const double n = calc.evaluate(true);
    const double old = calc.secondValue;
    double r = 0;
    if (old == 0) {
        raiseError(calc, ErrorCode::kFunc);
    } else {
        r = (n - old) / old * 100;
    }
    calc.display->inputAnnunciator = false;
    calc.display->showValue(r);
}

}  // namespace zantor::core
